// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "text_colour.h"

#include "readable_colour.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {

TColor FromQColor(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor Readable(const QColor& designed, const QColor& background)
{
    const TColor readable = ReadableColour(FromQColor(designed), FromQColor(background));
    return QColor(readable.Red, readable.Green, readable.Blue);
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
    return ContrastRatio(FromQColor(first), FromQColor(second));
}

void SetTextColour(QWidget& control, const QColor& designed)
{
    auto* keeper = control.findChild<TextColourKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new TextColourKeeper(control);
    keeper->Apply(designed);
}

#include "text_colour.moc"
