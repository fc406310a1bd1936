# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The Linux desktop's platform, Qt 6 Widgets, for the whole build. Only this build installs the
# desktop's menu entry, icon, metainfo and manual page (data/) and has the X11 start-up benchmark
# (bench/); its tests are the installation's, the Debian package's and the real program's on its
# display servers.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
qt_standard_project_setup()
set(PLATFORM_FOLDERS data bench)
set(PLATFORM_TESTS install package desktop)
