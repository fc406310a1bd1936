// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "design_look.h"

#include "design_fonts.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The design's buttons are small for their captions: "Neue Aufgabe" fills a 75-pixel button but
// for four pixels on either side. Some styles keep a wider margin inside the frame and clip the
// caption to it (Windows' own cuts the stem of the "N"). Here a caption may use the button's face
// up to its frame, two pixels from the edge. Styles whose margin is that small already, as the
// one Linux desktops draw with, draw exactly as before.
class TDesignButtonStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || !button || !widget) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        constexpr int Frame = 2;
        QStyleOptionButton label = *button;
        label.rect.setLeft(std::min(label.rect.left(), widget->rect().left() + Frame));
        label.rect.setRight(std::max(label.rect.right(), widget->rect().right() - Frame));
        QProxyStyle::drawControl(element, &label, painter, widget);
    }
};

} // namespace

void SetUpDesignLook()
{
    LoadDesignFonts();
    // Over whichever style Qt chose for the desktop, or the -style option named.
    QApplication::setStyle(new TDesignButtonStyle(QApplication::style()->name()));
}
