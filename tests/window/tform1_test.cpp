// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "fraction_bar_gap.h"
#include "message_box_answerer.h"
#include "shown_form_test.h"
#include "text_colour.h"
#include "window_waits.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

// Drives the real window as a learner does and reads what its controls show.
class TForm1Test : public ShownFormTest {
    Q_OBJECT

private slots:
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void windowAsDesigned();
    void fractionBarsShowBetweenTheFields();
    void tabOrder_data();
    void tabOrder();
    void buttonStatesAndScore_data();
    void buttonStatesAndScore();
    void verdictColours();
    void verdictReadableInAnyPalette_data();
    void verdictReadableInAnyPalette();
    void refusedEntryChangesNothing_data();
    void refusedEntryChangesNothing();
    void roundEndsAtTenPoints_data();
    void roundEndsAtTenPoints();
    void solutionAfterWrongAnswer();
    void accessibleNames_data();
    void accessibleNames();
    void screenReaderReadsVerdictAndScore();
    void keyboardOnlyRound();
    void screenReaderHearsEachStep_data();
    void screenReaderHearsEachStep();
};

void TForm1Test::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("tabStop");

    const QString window = QStringLiteral("Tahoma");
    const QString label = QStringLiteral("QLabel");
    const QString edit = QStringLiteral("QLineEdit");
    const QString button = QStringLiteral("QPushButton");
    // In the order the form creates them, so later controls lie above earlier ones.
    QTest::newRow("Label2") << label << QRect(64, 80, 268, 30) << QStringLiteral("_____        ____________") << QStringLiteral("Arial Black") << 16 << true << false << false;
    QTest::newRow("Label1") << label << QRect(152, 96, 15, 25) << QStringLiteral("=") << window << 16 << false << false << false;
    QTest::newRow("Label3") << label << QRect(136, 208, 71, 25) << QStringLiteral("Punkte:") << window << 16 << false << false << false;
    QTest::newRow("Label4") << label << QRect(48, 0, 231, 50) << QStringLiteral("Gemischte Zahlen in Bruchzahlen umwandeln") << window << 16 << false << false << false;
    QTest::newRow("Edit1") << edit << QRect(16, 88, 41, 33) << QStringLiteral(" ") << window << 16 << false << true << false;
    QTest::newRow("Edit2") << edit << QRect(64, 80, 57, 21) << QString() << window << 8 << false << true << false;
    QTest::newRow("Edit3") << edit << QRect(64, 112, 57, 21) << QString() << window << 8 << false << true << false;
    QTest::newRow("Edit5") << edit << QRect(200, 112, 121, 21) << QString() << window << 8 << false << false << true;
    QTest::newRow("Button1") << button << QRect(344, 64, 75, 25) << QStringLiteral("Start") << window << 8 << false << false << true;
    QTest::newRow("Button2") << button << QRect(344, 96, 75, 25) << QStringLiteral("Prüfen") << window << 8 << false << false << true;
    QTest::newRow("Edit4") << edit << QRect(200, 80, 121, 21) << QStringLiteral(" ") << window << 8 << false << false << true;
    QTest::newRow("Edit6") << edit << QRect(208, 160, 121, 21) << QStringLiteral(" ") << window << 8 << false << true << false;
    QTest::newRow("Edit7") << edit << QRect(208, 208, 121, 21) << QStringLiteral(" ") << window << 8 << false << true << false;
    QTest::newRow("Button3") << button << QRect(344, 208, 75, 25) << QStringLiteral("Beenden") << window << 8 << false << false << false;
    QTest::newRow("Button4") << button << QRect(344, 168, 75, 25) << QStringLiteral("Neue Runde") << window << 8 << false << false << false;
    QTest::newRow("ProgressBar1") << QStringLiteral("QProgressBar") << QRect(16, 264, 401, 16) << QString() << window << 8 << false << false << false;
    QTest::newRow("Button5") << button << QRect(344, 128, 75, 25) << QStringLiteral("Zeige Lösung") << window << 8 << false << false << true;
}

void TForm1Test::controlsAsDesigned()
{
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, readOnly);
    QFETCH(bool, tabStop);
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    const QList<QWidget*> controls = Form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto position = std::find_if(controls.begin(), controls.end(),
                                       [&](const QWidget* control) { return control->objectName() == name; });
    QVERIFY2(position != controls.end(), qPrintable(name));
    const QWidget* control = *position;
    QCOMPARE(control->metaObject()->className(), kind);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pointSize(), pointSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        QCOMPARE(field->text(), text);
        QCOMPARE(field->isReadOnly(), readOnly);
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) < geometry.width() - 8,
                 "the caption fits its button");
    }

    static const QStringList creationOrder{"Label2", "Label1", "Label3", "Label4", "Edit1", "Edit2",
                                           "Edit3", "Edit5", "Button1", "Button2", "Edit4", "Edit6",
                                           "Edit7", "Button3", "Button4", "ProgressBar1", "Button5"};
    QCOMPARE(position - controls.begin(), creationOrder.indexOf(name));
}

void TForm1Test::windowAsDesigned()
{
    QVERIFY(Form->windowTitle().startsWith(QStringLiteral("Übungsprogramm")));
    QCOMPARE(Form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(Form->pos(), QPoint(0, 0));
    // The 444 x 320 window less a frame of 8 pixels at the sides and bottom and a 30-pixel caption.
    QCOMPARE(Form->size(), QSize(428, 282));
    QCOMPARE(Form->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(Form->font().pointSize(), 8);
    QCOMPARE(QFontInfo(Form->font()).family(), QStringLiteral("Tahoma")); // not a stand-in
    QCOMPARE(Form->backgroundRole(), QPalette::Button);
    const QLabel* title = Form->findChild<QLabel*>(QStringLiteral("Label4"));
    QVERIFY(title->wordWrap());
    const QRect titleLines = title->fontMetrics().boundingRect(title->contentsRect(), Qt::TextWordWrap, title->text());
    QCOMPARE(titleLines.height() / title->fontMetrics().lineSpacing(), 2);
    QVERIFY(title->contentsRect().contains(titleLines));

    const QProgressBar* bar = Pupil->Bar();
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 10);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!bar->isTextVisible());

    Form->resize(600, 400);
    QCOMPARE(Pupil->Button("Button1")->geometry(), QRect(344, 64, 75, 25));
}

// The underscores of Label2 lie under the fields; only in the gaps between the upper and the
// lower fields do they show, as the bars of the two fractions.
void TForm1Test::fractionBarsShowBetweenTheFields()
{
    const FractionBarGap gap(Form->grab().toImage());
    QCOMPARE_GE(gap.CoveredShare(66, 112), 0.95);  // between Edit2 and Edit3
    QCOMPARE_GE(gap.CoveredShare(202, 296), 0.95); // between Edit4 and Edit5
}

void TForm1Test::tabOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("focusChain"); // from its first control, Tab by Tab

    QTest::newRow("ready") << QStringList{} << QStringList{"Button1", "Edit4", "Edit5", "Button1"};
    QTest::newRow("answering") << QStringList{"start"} << QStringList{"Edit4", "Edit5", "Button2", "Edit4"};
    QTest::newRow("judged right") << QStringList{"start", "right"} << QStringList{"Button1", "Edit4", "Edit5", "Button1"};
    QTest::newRow("judged wrong") << QStringList{"start", "wrong"} << QStringList{"Button1", "Edit4", "Edit5", "Button5", "Button1"};
}

void TForm1Test::tabOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, focusChain);
    MessageBoxAnswerer answerer;
    for (const QString& step : steps)
        Pupil->Do(step);

    Form->activateWindow();
    QVERIFY(WaitForWindowActive(*Form));
    QWidget* first = Form->findChild<QWidget*>(focusChain.first());
    first->setFocus(Qt::TabFocusReason);
    QStringList reached{QApplication::focusWidget()->objectName()};
    while (reached.size() < focusChain.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, focusChain);
}

void TForm1Test::buttonStatesAndScore_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button1");  // caption, with " disabled" when it is
    QTest::addColumn<bool>("checkEnabled");
    QTest::addColumn<bool>("solutionShown");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");

    QTest::newRow("start-up") << QStringList{} << "Start" << false << false << " " << " ";
    QTest::newRow("exercise") << QStringList{"start"} << "Neue Aufgabe disabled" << true << false << "" << " ";
    QTest::newRow("refused entry") << QStringList{"start", "refused"} << "Neue Aufgabe disabled" << true << false << "" << " ";
    QTest::newRow("right") << QStringList{"start", "right"} << "Neue Aufgabe" << false << false << "Richtig" << "1";
    QTest::newRow("wrong at zero") << QStringList{"start", "wrong"} << "Neue Aufgabe" << false << true << "FALSCH" << "0";
    QTest::newRow("two right") << QStringList{"start", "right", "start", "right"} << "Neue Aufgabe" << false << false << "Richtig" << "2";
    QTest::newRow("wrong after two right") << QStringList{"start", "right", "start", "right", "start", "wrong"} << "Neue Aufgabe" << false << true << "FALSCH" << "1";
    QTest::newRow("solution shown") << QStringList{"start", "wrong", "solution"} << "Neue Aufgabe" << false << false << "FALSCH" << "0";
    QTest::newRow("next exercise hides the solution") << QStringList{"start", "wrong", "start"} << "Neue Aufgabe disabled" << true << false << "" << "0";
    QTest::newRow("new round at start-up") << QStringList{"newround"} << "Neue Aufgabe disabled" << true << false << "" << "0";
    QTest::newRow("new round clears the score") << QStringList{"start", "right", "start", "right", "newround"} << "Neue Aufgabe disabled" << true << false << "" << "0";
    QTest::newRow("new round in an open exercise") << QStringList{"start", "right", "start", "newround"} << "Neue Aufgabe disabled" << true << false << "" << "0";
    QTest::newRow("new round after wrong") << QStringList{"start", "wrong", "newround"} << "Neue Aufgabe disabled" << true << false << "" << "0";
}

void TForm1Test::buttonStatesAndScore()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, button1);
    QFETCH(bool, checkEnabled);
    QFETCH(bool, solutionShown);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    MessageBoxAnswerer answerer;

    for (const QString& step : steps)
        Pupil->Do(step);

    const QPushButton* start = Pupil->Button("Button1");
    QCOMPARE(start->text() + (start->isEnabled() ? "" : " disabled"), button1);
    QCOMPARE(Pupil->Button("Button2")->isEnabled(), checkEnabled);
    QCOMPARE(Pupil->Button("Button5")->isVisible(), solutionShown);
    QVERIFY(Pupil->Button("Button3")->isEnabled());
    QVERIFY(Pupil->Button("Button4")->isEnabled());
    QCOMPARE(Pupil->Field("Edit6")->text(), verdict);
    QCOMPARE(Pupil->Field("Edit7")->text(), score);
    QCOMPARE(Pupil->Bar()->value(), score.trimmed().toInt());
    if (!steps.isEmpty() && steps.last() == u"start") {
        QCOMPARE(Pupil->Field("Edit4")->text(), QString());
        QCOMPARE(Pupil->Field("Edit5")->text(), QString());
    }
}

void TForm1Test::verdictColours()
{
    QLineEdit* verdict = Pupil->Field("Edit6");
    const auto colour = [&] { return verdict->palette().color(QPalette::Text); };

    Pupil->Do("start");
    Pupil->Do("right");
    QCOMPARE(verdict->text(), QStringLiteral("Richtig"));
    QCOMPARE(colour(), QColor(0, 128, 0));

    Pupil->Do("start");
    QCOMPARE(verdict->text(), QString());
    QCOMPARE(colour(), QColor(0, 128, 0));

    Pupil->Do("wrong");
    QCOMPARE(verdict->text(), QStringLiteral("FALSCH"));
    QCOMPARE(colour(), QColor(255, 0, 0));
    QCOMPARE(Pupil->Field("Edit7")->text(), QStringLiteral("0"));
}

void TForm1Test::verdictReadableInAnyPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("field");
    QTest::addColumn<QColor>("text");

    // Dark desktop themes, a grey one that is neither dark nor light, and a light one whose
    // fields are not white.
    QTest::newRow("KDE Breeze Dark") << QColor(0x20, 0x23, 0x26) << QColor(0x14, 0x16, 0x18) << QColor(0xfc, 0xfc, 0xfc);
    QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35) << QColor(0x2d, 0x2d, 0x2d) << QColor(0xee, 0xee, 0xec);
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("middle grey") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << QColor(Qt::black);
    QTest::newRow("light grey fields") << QColor(0xef, 0xef, 0xef) << QColor(0xe8, 0xe8, 0xe8) << QColor(Qt::black);
}

// Under any palette the verdict reads at a contrast of 4.5:1 or more against the field it is
// drawn on, in a shade of its designed colour, and it follows the palette while the program runs.
void TForm1Test::verdictReadableInAnyPalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, field);
    QFETCH(QColor, text);
    const QPalette designed = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(designed); });
    QPalette theme = designed;
    for (const auto role : {QPalette::Window, QPalette::Button})
        theme.setColor(role, window);
    theme.setColor(QPalette::Base, field);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        theme.setColor(role, text);
    QLineEdit* verdict = Pupil->Field("Edit6");
    // The field's background as drawn, right of the left-aligned verdict.
    const auto background = [verdict] {
        const QImage drawn = verdict->grab().toImage();
        return drawn.pixelColor(drawn.width() - drawn.width() / 8, drawn.height() / 2);
    };
    const auto readable = [&](const QColor& shadeOf) {
        const QColor colour = verdict->palette().color(QPalette::Text);
        return ContrastRatio(colour, background()) >= 4.5 && colour.hsvHue() == shadeOf.hsvHue();
    };

    Pupil->Do("start");
    Pupil->Do("right");
    QApplication::setPalette(theme);
    QTRY_COMPARE(background(), field);
    QVERIFY2(readable(QColor(0, 128, 0)), "Richtig, after the palette changed");
    Pupil->Do("start");
    Pupil->Do("wrong");
    QVERIFY2(readable(QColor(255, 0, 0)), "FALSCH, drawn under the palette");

    QApplication::setPalette(designed);
    QTRY_COMPARE(verdict->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void TForm1Test::refusedEntryChangesNothing_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");

    QTest::newRow("both empty") << "" << "";
    QTest::newRow("one blank") << " " << "5";
    QTest::newRow("fraction in the upper field") << "3/2" << "";
    QTest::newRow("trailing blank") << "13 " << "5";
    QTest::newRow("word") << "13" << "fünf";
    QTest::newRow("decimal point") << "13.0" << "5";
    QTest::newRow("arabic-indic digits") << "١٣" << "٥";
    QTest::newRow("beyond 32 bits") << "2147483648" << "5";
}

void TForm1Test::refusedEntryChangesNothing()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    MessageBoxAnswerer answerer;
    Pupil->Do("start");
    Pupil->Do("wrong");
    Pupil->Do("start");
    Pupil->Type("Edit4", numerator);
    Pupil->Type("Edit5", denominator);
    const QStringList before = Pupil->Screen();

    Pupil->Click("Button2");

    QCOMPARE(answerer.Boxes.size(), 1);
    const MessageBoxAnswerer::Box& box = answerer.Boxes.first();
    QCOMPARE(box.Text, QStringLiteral("Bitte nur Zahlen eingeben!"));
    QCOMPARE(box.Caption, QStringLiteral("Bruchtrainer"));
    QCOMPARE(box.Buttons, QStringList{"OK"});
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((box.Centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("the box is centred on the screen: its centre is at %1, %2, the screen's at %3, %4")
                            .arg(box.Centre.x()).arg(box.Centre.y()).arg(screenCentre.x()).arg(screenCentre.y())));
    QCOMPARE(Pupil->Screen(), before);

    Pupil->AnswerRightly();
    QCOMPARE(Pupil->Field("Edit6")->text(), QStringLiteral("Richtig"));
}

void TForm1Test::roundEndsAtTenPoints_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("rightAnswers"); // that follow, in a row, each on a new exercise
    QTest::addColumn<QString>("message");

    QTest::newRow("ten right") << QStringList{} << 10 << "Du hast es geschafft, 10 Versuche";
    QTest::newRow("after a wrong answer") << QStringList{"start", "wrong"} << 10 << "Du hast es geschafft, 11 Versuche";
    QTest::newRow("a refused entry is no attempt") << QStringList{"start", "refused", "right"} << 9 << "Du hast es geschafft, 10 Versuche";
}

void TForm1Test::roundEndsAtTenPoints()
{
    QFETCH(QStringList, steps);
    QFETCH(int, rightAnswers);
    QFETCH(QString, message);
    QStringList shownBehindTheBox;
    MessageBoxAnswerer answerer([&] {
        shownBehindTheBox << Pupil->Field("Edit6")->text() << Pupil->Field("Edit7")->text()
                          << QString::number(Pupil->Bar()->value())
                          << Pupil->Field("Edit6")->palette().color(QPalette::Text).name();
    });
    for (const QString& step : steps)
        Pupil->Do(step);
    const qsizetype boxesBefore = answerer.Boxes.size();
    for (int i = 0; i < rightAnswers; ++i) {
        QCOMPARE(answerer.Boxes.size(), boxesBefore);
        Pupil->Do("start");
        Pupil->Do("right");
    }

    QCOMPARE(answerer.Boxes.size(), boxesBefore + 1);
    QCOMPARE(answerer.Boxes.last().Text, message);
    QCOMPARE(answerer.Boxes.last().Caption, QStringLiteral("Bruchtrainer"));
    QCOMPARE(shownBehindTheBox.mid(shownBehindTheBox.size() - 4),
             (QStringList{"Richtig", "10", "10", "#008000"}));
    QCOMPARE(Pupil->Button("Button1")->text(), QStringLiteral("Start"));
    QVERIFY(Pupil->Button("Button1")->isEnabled());
    QVERIFY(!Pupil->Button("Button2")->isEnabled());
    QVERIFY(!Pupil->Button("Button5")->isVisible());
    QCOMPARE(Pupil->Field("Edit7")->text(), QStringLiteral("0"));
    QCOMPARE(Pupil->Bar()->value(), 0);

    Pupil->Do("start");
    Pupil->Do("right");
    QCOMPARE(Pupil->Field("Edit7")->text(), QStringLiteral("1"));
}

void TForm1Test::solutionAfterWrongAnswer()
{
    Pupil->Do("start");
    const QStringList solution = Pupil->RightAnswer();
    Pupil->Do("wrong");
    Pupil->Click("Button5");

    QCOMPARE(Pupil->Field("Edit4")->text(), solution[0]);
    QCOMPARE(Pupil->Field("Edit5")->text(), solution[1]);
    QVERIFY(!Pupil->Button("Button5")->isVisible());
    QVERIFY(!Pupil->Button("Button2")->isEnabled());
    Pupil->Click("Button2");
    QCOMPARE(Pupil->Field("Edit6")->text(), QStringLiteral("FALSCH"));
    QCOMPARE(Pupil->Field("Edit7")->text(), QStringLiteral("0"));
}

void TForm1Test::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");

    QTest::newRow("Edit1") << "Ganze Zahl" << true;
    QTest::newRow("Edit2") << "Zähler der Aufgabe" << false;
    QTest::newRow("Edit3") << "Nenner der Aufgabe" << false;
    QTest::newRow("Edit4") << "Zähler deiner Antwort" << true;
    QTest::newRow("Edit5") << "Nenner deiner Antwort" << true;
    QTest::newRow("Edit6") << "Ergebnis" << true;
    QTest::newRow("Edit7") << "Punkte" << true;
    QTest::newRow("ProgressBar1") << "Fortschritt bis 10 Punkte" << false;
    QTest::newRow("Label1") << "ist gleich" << false;
    QTest::newRow("Label2") << "Bruchstriche" << false;
    QTest::newRow("Label4") << "Gemischte Zahlen in Bruchzahlen umwandeln" << false;
    QTest::newRow("Button1") << "Start" << false;
    QTest::newRow("Button2") << "Prüfen" << false;
    QTest::newRow("Button5") << "Zeige Lösung" << true;
}

void TForm1Test::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(bool, described);
    QWidget* control = Form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(!accessible->text(QAccessible::Description).isEmpty(), described);
}

// What a screen reader reads from the verdict, the score and the bar after each check.
void TForm1Test::screenReaderReadsVerdictAndScore()
{
    const auto read = [](QWidget* control) {
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible->text(QAccessible::Name) + ": " + accessible->text(QAccessible::Value);
    };
    QAccessibleValueInterface* bar = QAccessible::queryAccessibleInterface(Pupil->Bar())->valueInterface();
    QVERIFY(bar);
    QCOMPARE(bar->maximumValue().toInt(), 10);

    Pupil->Do("start");
    Pupil->Do("right");
    QCOMPARE(read(Pupil->Field("Edit6")), QStringLiteral("Ergebnis: Richtig"));
    QCOMPARE(read(Pupil->Field("Edit7")), QStringLiteral("Punkte: 1"));
    QCOMPARE(bar->currentValue().toInt(), 1);

    Pupil->Do("start");
    Pupil->Do("wrong");
    QCOMPARE(read(Pupil->Field("Edit6")), QStringLiteral("Ergebnis: FALSCH"));
    QCOMPARE(read(Pupil->Field("Edit7")), QStringLiteral("Punkte: 0"));
    QCOMPARE(bar->currentValue().toInt(), 0);
}

// A whole round with the keyboard alone: Space on the focused button, typing, Tab. The program
// never moves the focus itself; Qt passes it on when the focused button is disabled.
void TForm1Test::keyboardOnlyRound()
{
    Form->activateWindow();
    QVERIFY(WaitForWindowActive(*Form));
    QWindow* window = Form->windowHandle();
    const auto focused = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(nothing)");
    };
    MessageBoxAnswerer answerer({}, MessageBoxAnswerer::Reply::Key);

    for (int exercise = 1; exercise <= 10; ++exercise) {
        QCOMPARE(focused(), QStringLiteral("Button1"));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(focused(), QStringLiteral("Edit4"));
        const QStringList answer = Pupil->RightAnswer();
        Pupil->TypeAtFocus(answer[0]);
        QTest::keyClick(window, Qt::Key_Tab);
        Pupil->TypeAtFocus(answer[1]);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Button2"));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(Pupil->Field("Edit6")->text(), QStringLiteral("Richtig"));
    }

    QCOMPARE(answerer.Boxes.size(), 1);
    QCOMPARE(answerer.Boxes.first().Text, QStringLiteral("Du hast es geschafft, 10 Versuche"));
    QCOMPARE(Pupil->Button("Button1")->text(), QStringLiteral("Start"));
    // A window manager activates the window again once the box has gone; the offscreen platform
    // has none, so the test does it in its place. The focus then is where Qt left it: the reset
    // after the goal disables "Prüfen" before "Start" is enabled again, so Qt handed the focus on
    // to the upper answer field, one Shift+Tab from "Start".
    Form->activateWindow();
    QVERIFY(WaitForWindowActive(*Form));
    QTRY_COMPARE(focused(), QStringLiteral("Edit4"));
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("Button1"));
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(Pupil->Button("Button2")->isEnabled());
}

void TForm1Test::screenReaderHearsEachStep_data()
{
    QTest::addColumn<QStringList>("keys"); // from start-up, by the keyboard alone
    QTest::addColumn<QString>("focus");    // the accessible name of the control that has the focus
    QTest::addColumn<QString>("heard");    // a pattern for its description; {Edit1} is that field's text

    const QString exercise = QStringLiteral("Aufgabe: {Edit1} Ganzes? und {Edit2} \\S+\\.");
    const QStringList right{"space", "right numerator", "tab", "right denominator", "tab", "space"};
    const QStringList wrong{"space", "wrong numerator", "tab", "right denominator", "tab", "space"};
    QTest::newRow("start-up") << QStringList{} << "Start" << "^$";
    QTest::newRow("Start") << QStringList{"space"} << "Zähler deiner Antwort" << "^" + exercise + " Der Zähler";
    QTest::newRow("typing") << QStringList{"space", "right numerator"} << "Zähler deiner Antwort" << "^" + exercise;
    QTest::newRow("Tab") << QStringList{"space", "right numerator", "tab"} << "Nenner deiner Antwort" << "^" + exercise + " Der Nenner";
    QTest::newRow("Tab to Prüfen") << QStringList{"space", "right numerator", "tab", "right denominator", "tab"} << "Prüfen" << "^$";
    QTest::newRow("Prüfen, right") << right << "Neue Aufgabe" << "^Richtig\\. 1 Punkt\\.$";
    QTest::newRow("Prüfen, right again") << right + right << "Neue Aufgabe" << "^Richtig\\. 2 Punkte\\.$";
    QTest::newRow("Prüfen, wrong") << right + wrong << "Zeige Lösung" << "^FALSCH\\. 0 Punkte\\. Schreibt die richtige Antwort";
    QTest::newRow("Zeige Lösung") << wrong + QStringList{"space"} << "Neue Aufgabe" << "^Lösung: {Edit4} über {Edit5}\\.$";
    QTest::newRow("Neue Aufgabe") << right + QStringList{"space"} << "Zähler deiner Antwort" << "^" + exercise;
    QTest::newRow("Neue Runde") << right + QStringList{"click Neue Runde"} << "Neue Runde" << "^0 Punkte\\. " + exercise + "$";
    QStringList tenRight;
    for (int exercise = 0; exercise < 10; ++exercise)
        tenRight += right;
    // The window manager's part: the window is active again once the goal message is gone.
    QTest::newRow("the goal") << tenRight + QStringList{"window active again"} << "Zähler deiner Antwort" << "^Noch keine Aufgabe: Start zeigt eine\\.";
}

// What a screen reader reads out as the focus moves: the name and the description of the control
// that receives it. Every step of a round by the keyboard must be heard there.
void TForm1Test::screenReaderHearsEachStep()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, focus);
    QFETCH(QString, heard);
    Form->activateWindow();
    QVERIFY(WaitForWindowActive(*Form));
    QWindow* window = Form->windowHandle();
    MessageBoxAnswerer answerer({}, MessageBoxAnswerer::Reply::Key);
    for (const QString& key : keys) {
        if (key == u"space") {
            QTest::keyClick(window, Qt::Key_Space);
        } else if (key == u"tab") {
            QTest::keyClick(window, Qt::Key_Tab);
        } else if (key == u"right numerator") {
            Pupil->TypeAtFocus(Pupil->RightAnswer()[0]);
        } else if (key == u"wrong numerator") {
            Pupil->TypeAtFocus(Pupil->RightAnswer()[0] + u'0');
        } else if (key == u"right denominator") {
            Pupil->TypeAtFocus(Pupil->RightAnswer()[1]);
        } else if (key == u"click Neue Runde") {
            Pupil->Click("Button4");
        } else if (key == u"window active again") {
            Form->activateWindow();
            QVERIFY(WaitForWindowActive(*Form));
        } else {
            QFAIL(qPrintable(key));
        }
    }

    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), focus);
    for (const char* field : {"Edit1", "Edit2", "Edit4", "Edit5"})
        heard.replace(QStringLiteral("{%1}").arg(QLatin1String(field)), Pupil->Field(field)->text());
    const QString description = focused->text(QAccessible::Description);
    QVERIFY2(QRegularExpression(heard).match(description).hasMatch(), qPrintable(description + " ~ " + heard));
}

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
