// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "fraction_bar_gap.h"
#include "shown_form_test.h"

#include <QApplication>
#include <QImage>
#include <QtMath>
#include <QLabel>
#include <QTest>

// The designed look checked from the pixels the window draws, whatever faces the desktop has:
// ctest runs these tests once for each private font configuration, from all faces installed to
// none of the designed ones.
class DesignLookTest : public ShownFormTest {
    Q_OBJECT

private slots:
    void windowAsDesignedToThePixel();
    void titleOnTwoLines();
    void captionsFitWithMargin_data();
    void captionsFitWithMargin();
    void labelTextIsWhole_data();
    void labelTextIsWhole();
    void fractionBarsBetweenTheFields();
};

namespace {

// The smallest rectangle holding every ink pixel of the image, in the image's pixels.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bands of consecutive rows that hold ink: one per line of text.
QList<QPair<int, int>> InkRowBands(const QImage& image)
{
    QList<QPair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = IsInk(image.pixel(x, y));
        if (!ink)
            continue;
        if (!bands.isEmpty() && bands.last().second == y - 1)
            bands.last().second = y;
        else
            bands.append({y, y});
    }
    return bands;
}

// The control as drawn, and as drawn with the given extra room, which shows what it would draw
// if nothing were cut off.
QPair<QImage, QImage> DrawnAndUncut(QWidget* control, QSize extra)
{
    const QImage drawn = control->grab().toImage();
    const QSize designed = control->size();
    control->resize(designed + extra);
    const QImage uncut = control->grab().toImage();
    control->resize(designed);
    return {drawn, uncut};
}

} // namespace

// The window draws exactly as designed: the reference is the window in its designed faces.
void DesignLookTest::windowAsDesignedToThePixel()
{
    const QImage window = Form->grab().toImage();
    if (window.devicePixelRatio() != 1)
        QSKIP("the reference is drawn at the designed resolution");
    const QImage reference(QStringLiteral(WINDOW_REFERENCE));
    QVERIFY(!reference.isNull());
    QCOMPARE(window.convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32));
}

void DesignLookTest::titleOnTwoLines()
{
    auto* title = Form->findChild<QLabel*>(QStringLiteral("Label4"));
    const auto [drawn, uncut] = DrawnAndUncut(title, QSize(0, title->height() * 3));
    const qreal ratio = drawn.devicePixelRatio();

    const auto lines = InkRowBands(uncut);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().first >= 1, "the first line starts below the label's top edge");
    QVERIFY2(lines.last().second < drawn.height() - ratio, "both lines lie inside the label");
    QCOMPARE(InkRowBands(drawn), lines);
    QVERIFY2(InkBox(uncut).right() < drawn.width() - ratio, "no line runs past the label's edge");
}

void DesignLookTest::captionsFitWithMargin_data()
{
    QTest::addColumn<QStringList>("steps"); // that show the button enabled
    QTest::addColumn<QString>("button");

    QTest::newRow("Start") << QStringList{} << "Button1";
    QTest::newRow("Neue Aufgabe") << QStringList{"start", "wrong"} << "Button1";
    QTest::newRow("Prüfen") << QStringList{"start"} << "Button2";
    QTest::newRow("Zeige Lösung") << QStringList{"start", "wrong"} << "Button5";
    QTest::newRow("Neue Runde") << QStringList{} << "Button4";
    QTest::newRow("Beenden") << QStringList{} << "Button3";
}

void DesignLookTest::captionsFitWithMargin()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    for (const QString& step : steps)
        Pupil->Do(step);
    QPushButton* control = Pupil->Button(qPrintable(button));
    QCOMPARE(control->text(), QString::fromUtf8(QTest::currentDataTag()));
    // The caption alone: where the window is active (on a desktop's own platform) the focused
    // button also draws its focus frame, which is no part of it.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();

    const auto [drawn, uncut] = DrawnAndUncut(control, QSize(200, 0));
    const QRect caption = InkBox(drawn);
    QVERIFY2(caption.isValid(), "the caption is drawn");
    QCOMPARE(caption.width(), InkBox(uncut).width());
    // At least three pixels of button face on either side of the caption.
    const int margin = qFloor(3 * drawn.devicePixelRatio());
    QCOMPARE_GE(caption.left(), margin);
    QCOMPARE_LT(caption.right(), drawn.width() - margin);
}

void DesignLookTest::labelTextIsWhole_data()
{
    QTest::addColumn<QString>("label");

    QTest::newRow("Punkte:") << "Label3";
    QTest::newRow("=") << "Label1";
}

// A label that is too small cuts its text off at its edges: "Punkte:" loses its colon.
void DesignLookTest::labelTextIsWhole()
{
    QFETCH(QString, label);
    auto* control = Form->findChild<QLabel*>(label);
    const auto [drawn, uncut] = DrawnAndUncut(control, QSize(200, 50));
    QCOMPARE(InkBox(drawn), InkBox(uncut));
    QCOMPARE_LT(InkBox(drawn).right(), drawn.width() - 1);
}

void DesignLookTest::fractionBarsBetweenTheFields()
{
    Pupil->Do("start");
    const FractionBarGap gap(Form->grab().toImage());

    // Each bar spans its fields as designed: the exercise's from 66 to 112, the answer's from
    // 202 to 296.
    QCOMPARE_GE(gap.CoveredShare(66, 112), 0.95);
    QCOMPARE_GE(gap.CoveredShare(202, 296), 0.95);
    // At the designed thickness of two pixels (at a scale that splits pixels, their whole ones).
    QCOMPARE_GE(gap.InkRows(gap.Scaled(90)), gap.WholePixels(2));
    QCOMPARE_GE(gap.InkRows(gap.Scaled(250)), gap.WholePixels(2));
    // Clear of the "=": nothing between the exercise's bar and the "=", and a clear column
    // between the "=" and the answer's bar.
    QCOMPARE(gap.CoveredShare(122, 150), 0.0);
    int x = gap.Scaled(152);
    while (x < gap.Scaled(200) && gap.InkRows(x) == 0)
        ++x;
    QVERIFY2(x < gap.Scaled(167), "the \"=\" shows in the gap");
    while (x < gap.Scaled(200) && gap.InkRows(x) > 0)
        ++x;
    QCOMPARE_LE(x, gap.Scaled(168));
}

QTEST_MAIN(DesignLookTest)
#include "design_look_test.moc"
