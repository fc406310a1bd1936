// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "text_colour.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ReadableContrast = 4.5;

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// The designed colour where it reads well, or where the background is the designed white;
// otherwise the least mix of it with white or black, whichever stands out more from the
// background, that reaches the readable contrast. One of the two always does: no background
// is within 4.5:1 of both black and white.
QColor Readable(const QColor& designed, const QColor& background)
{
    if (background == QColor(Qt::white) || ContrastRatio(designed, background) >= ReadableContrast)
        return designed;
    const QColor extreme = ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background)
                               ? QColor(Qt::white)
                               : QColor(Qt::black);
    for (int step = 1; step < 255; ++step) {
        const QColor mixed = Mix(designed, extreme, step / 255.0);
        if (ContrastRatio(mixed, background) >= ReadableContrast)
            return mixed;
    }
    return extreme;
}

// Keeps the control's text colour readable whenever its palette changes.
class TextColourKeeper : public QObject {
    Q_OBJECT

public:
    explicit TextColourKeeper(QWidget& control)
        : QObject(&control)
    {
        control.installEventFilter(this);
    }

    void Apply(const QColor& designed)
    {
        Designed = designed;
        auto& control = static_cast<QWidget&>(*parent());
        QPalette palette = control.palette();
        const QColor readable = Readable(Designed, palette.color(control.backgroundRole()));
        if (palette.color(QPalette::Text) == readable)
            return; // also ends the palette change that setting it causes
        palette.setColor(QPalette::Text, readable);
        control.setPalette(palette);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::PaletteChange)
            Apply(Designed);
        return false;
    }

private:
    QColor Designed;
};

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void SetTextColour(QWidget& control, const QColor& designed)
{
    auto* keeper = control.findChild<TextColourKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new TextColourKeeper(control);
    keeper->Apply(designed);
}

#include "text_colour.moc"
