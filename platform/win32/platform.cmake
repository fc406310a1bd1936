# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Windows' own controls. Only this build has the program's icon and version in its resources and
# the installers (data/windows), and the start-up benchmark under Wine (bench/windows); its tests
# are the program's under Wine and the notices it ships.
set(PLATFORM_FOLDERS data/windows bench/windows)
set(PLATFORM_TESTS windows notices)
