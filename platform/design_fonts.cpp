#include "design_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

// Linux desktops rarely have Tahoma, and fontconfig's stand-in (DejaVu Sans) is about a fifth
// wider, which crowds the button captions. Wine's metric-compatible Tahoma, packaged by Debian
// as fonts-wine outside fontconfig's search path, keeps every caption and number at its designed
// width. Without it the system's stand-in is used.
constexpr auto WineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

// Arial Black draws nothing in the window but the underscores of the two fraction bars. Of the
// free faces, DejaVu Sans Bold (fonts-dejavu-core) has the half-em underscore that lays the upper
// bar across the exercise's fraction fields and the lower one across the answer fields.
constexpr auto FractionBarStandIn = "DejaVu Sans";

// Asks about the one family, so nothing but that family's styles is looked up.
bool IsInstalled(const QString& family)
{
    return !QFontDatabase::styles(family).isEmpty();
}

} // namespace

void LoadDesignFonts()
{
    if (!IsInstalled(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(QString::fromLatin1(WineTahoma));
    if (!IsInstalled(QStringLiteral("Arial Black")))
        QFont::insertSubstitution(QStringLiteral("Arial Black"), QString::fromLatin1(FractionBarStandIn));
}
