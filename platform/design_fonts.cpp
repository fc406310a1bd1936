#include "design_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

// Linux desktops rarely have Tahoma, and fontconfig's stand-in (DejaVu Sans) is about a fifth
// wider, which crowds the button captions. Wine's metric-compatible Tahoma, packaged by Debian
// as fonts-wine outside fontconfig's search path, keeps every caption and number at its designed
// width. Without it the system's stand-in is used.
constexpr auto WineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

} // namespace

void LoadDesignFonts()
{
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(QString::fromLatin1(WineTahoma));
}
