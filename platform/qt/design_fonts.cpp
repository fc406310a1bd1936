// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "design_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace {

// The window is designed in Tahoma, with fraction bars drawn from the underscores of Arial Black.
// Where the system has these faces they are used. Elsewhere the program's own faces stand in,
// compiled into it and found whatever fonts the desktop has:
// - Wine's Tahoma, metric-compatible with the designed face;
// - the underscore of DejaVu Sans Bold, which lays the upper bar across the exercise's fraction
//   fields and the lower one across the answer fields at the designed thickness.
constexpr auto DesignFace = DESIGN_FACE;
constexpr auto FractionBarFace = DESIGN_FRACTION_BAR_FACE;
constexpr auto OwnFractionBarFace = OWN_FRACTION_BAR_FACE;

// Asks about the one family, so nothing but that family's styles is looked up.
bool IsAvailable(const char* family)
{
    return !QFontDatabase::styles(QString::fromLatin1(family)).isEmpty();
}

} // namespace

void LoadDesignFonts()
{
    if (!IsAvailable(DesignFace)) {
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Tahoma.ttf"));
        // The own faces are drawn as a Linux desktop draws them, hinted vertically only, whatever
        // the fontconfig settings: hinted fully, Tahoma's captions would grow by an eighth and
        // crowd their buttons.
        QFont font = QGuiApplication::font();
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QGuiApplication::setFont(font);
    }
    if (!IsAvailable(FractionBarFace)) {
        if (!IsAvailable(OwnFractionBarFace))
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/FractionBars.ttf"));
        QFont::insertSubstitution(QString::fromLatin1(FractionBarFace), QString::fromLatin1(OwnFractionBarFace));
    }
}
