// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "design_look.h"
#include "fail_on_warnings.h"
#include "learner.h"
#include "message_box_answerer.h"
#include "tform1.h"
#include "window_waits.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

// A learner who clicks whatever button is usable and types anything at all, for thousands of
// steps. After every step the window must be in one of its states, the score field, the bar
// and the verdicts must agree, and only the program's two messages may come up.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomLearner();
};

namespace {

constexpr quint32 Seed = 20261215;
constexpr int Steps = 10000;

const QStringList Entries{
    "", " ", "   7", "+7", "-7", "007", "7 ", "- 7", "$A", "x0a", "0XfF", "$", "0x", "-$80000000",
    "$FFFFFFFF", "$100000000", "2147483647", "2147483648", "-2147483648", "-2147483649", "0", "-0",
    "3/2", "7.0", "1e3", "sieben", "\u0663", "\uFF17", "\t7", "\u00A07",
    QString(9999, u'0') + u'7', QString(10000, u'9'),
};

QString StateOf(const Learner& pupil)
{
    const QPushButton* next = pupil.Button("Button1");
    const bool check = pupil.Button("Button2")->isEnabled();
    const bool solution = pupil.Button("Button5")->isVisible();
    if (next->text() == u"Start" && next->isEnabled() && !check && !solution)
        return QStringLiteral("ready");
    if (next->text() == u"Neue Aufgabe" && !next->isEnabled() && check && !solution)
        return QStringLiteral("answering");
    if (next->text() == u"Neue Aufgabe" && next->isEnabled() && !check)
        return QStringLiteral("judged");
    return QStringLiteral("none");
}

} // namespace

void SoakTest::randomLearner()
{
    FailOnWarnings();
    SetUpDesignLook(); // as the application object at start-up
    TForm1 form;
    form.showNormal(); // as the application shows it
    QVERIFY(WaitForWindowExposed(form));
    const Learner pupil(form);
    MessageBoxAnswerer answerer;
    QRandomGenerator random(Seed);

    int points = 0;
    int attempts = 0; // judged answers of the running round
    QMap<QString, int> seen; // how often each kind of event came, so the run is known to reach them
    for (int step = 0; step < Steps; ++step) {
        // Right answers come most often and new rounds seldom, so that rounds reach their goal.
        QStringList choices{"type", "type", "answer right", "answer right", "answer right", "answer wrong"};
        for (const char* button : {"Button1", "Button1", "Button2", "Button5"})
            if (pupil.Button(button)->isEnabled() && pupil.Button(button)->isVisible())
                choices << QString::fromLatin1(button);
        if (random.bounded(20) == 0)
            choices << QStringLiteral("Button4");
        const QString choice = choices[random.bounded(int(choices.size()))];
        const char* field = random.bounded(2) ? "Edit4" : "Edit5";
        const QString entry = Entries[random.bounded(int(Entries.size()))];
        const QString where = QStringLiteral("seed %1, step %2, %3").arg(Seed).arg(step).arg(choice);
        const QString verdictBefore = pupil.Field("Edit6")->text();
        const bool checked = pupil.Button("Button2")->isEnabled()
                             && (choice == u"Button2" || choice.startsWith(u"answer"));
        const qsizetype boxesBefore = answerer.Boxes.size();

        if (choice == u"type")
            entry.size() > 100 ? pupil.Paste(field, entry) : pupil.Type(field, entry);
        else if (choice == u"answer right" && checked)
            pupil.AnswerRightly();
        else if (choice == u"answer wrong" && checked)
            pupil.AnswerWrongly();
        else if (choice.startsWith(u"Button"))
            pupil.Click(qPrintable(choice));

        QStringList messages;
        for (const MessageBoxAnswerer::Box& box : answerer.Boxes.mid(boxesBefore))
            messages << box.Text;
        QStringList expectedMessages;
        const QString verdict = pupil.Field("Edit6")->text();
        if (choice == u"Button4") {
            points = 0;
            attempts = 0;
        } else if (checked && verdict == u"Richtig") {
            QVERIFY2(choice != u"answer wrong", qPrintable(where));
            ++attempts;
            if (++points == 10) {
                expectedMessages << QStringLiteral("Du hast es geschafft, %1 Versuche").arg(attempts);
                ++seen["goal"];
                points = 0;
                attempts = 0;
            }
        } else if (checked && verdict == u"FALSCH") {
            QVERIFY2(choice != u"answer right", qPrintable(where));
            ++attempts;
            points = std::max(points - 1, 0);
        } else if (checked) {
            QVERIFY2(choice == u"Button2", qPrintable(where + ": a typed answer refused"));
            QVERIFY2(verdict == verdictBefore, qPrintable(where));
            expectedMessages << QStringLiteral("Bitte nur Zahlen eingeben!");
        }
        if (checked)
            ++seen[messages.isEmpty() || messages.first().startsWith(u"Du") ? verdict : "refused"];
        if (choice == u"Button5")
            ++seen["solution"];
        QVERIFY2(messages == expectedMessages, qPrintable(where + ": " + messages.join(u'|')));

        QVERIFY2(StateOf(pupil) != u"none", qPrintable(where));
        const QString score = pupil.Field("Edit7")->text();
        if (score != u" ")
            QVERIFY2(score == QString::number(points), qPrintable(where + ": score " + score));
        QVERIFY2(pupil.Bar()->value() == points, qPrintable(where));
    }
    qInfo() << "events of the run:" << seen;
    for (const char* event : {"Richtig", "FALSCH", "refused", "goal", "solution"})
        QVERIFY2(seen.value(event) > 0, event);

    // After all that, "Beenden" still ends the event loop.
    QTimer::singleShot(0, &form, [&pupil] { pupil.Click("Button3"); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
