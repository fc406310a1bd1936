# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The Qt configure options every cross-build shares: only what the window uses. No SQL, networking,
# XML or printing, none of the widgets, dialogs and text formats it never shows, no style sheets,
# session management, tray icon, shared memory or file watching, no image formats beyond the PNG
# Qt keeps its own images in (a static program would carry their plugins), and Qt's own copies of
# the libraries it draws with, so the result depends on nothing of the build machine. The Windows
# style needs the group box, radio button, tab bar and widget, and the table and tree views, Qt's
# compatibility code the menu bar and tool bar (and with them the main window), so those stay.
# Optimised for size rather than speed (Qt builds its core and GUI libraries at -O3 otherwise): the
# window asks no speed of Qt, the program gets smaller and a cold build of Qt shorter.
# Both are static release builds without D-Bus, ICU or OpenSSL, and use the build machine's Qt
# tools (Debian's) to generate code.
# Usage (after sourcing): configure options "${qt_cross_options[@]}", CMake options
#   "${qt_cross_cmake_options[@]}"
qt_cross_options=(
  -release -static -nomake examples -nomake tests -no-dbus -no-icu -no-openssl
  -optimize-size
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport -no-feature-concurrent
  -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-movie -no-feature-undocommand -no-feature-jpeg -no-feature-gif -no-feature-ico
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit
  -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog
  -no-feature-errormessage -no-feature-wizard -no-feature-progressdialog -no-feature-undoview
  -no-feature-columnview -no-feature-datawidgetmapper -no-feature-dial -no-feature-lcdnumber
  -no-feature-splashscreen -no-feature-keysequenceedit -no-feature-fontcombobox
  -no-feature-commandlinkbutton -no-feature-syntaxhighlighter
  -no-feature-listwidget -no-feature-tablewidget -no-feature-treewidget -no-feature-textbrowser
  -no-feature-statusbar -no-feature-splitter -no-feature-toolbox -no-feature-scroller
  -no-feature-rubberband -no-feature-whatsthis -no-feature-systemtrayicon
  -no-feature-sessionmanager -no-feature-picture -no-feature-cssparser -no-feature-imageformat_ppm
  -no-feature-imageformat_xbm -no-feature-sharedmemory -no-feature-systemsemaphore
  -no-feature-filesystemwatcher -no-feature-commandlineparser
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
  -qt-host-path /usr
)
qt_cross_cmake_options=(-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
