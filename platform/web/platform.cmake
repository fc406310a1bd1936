# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The page's own elements, in a browser. Only this build has the page the browser loads the
# program with (data/web) and its load benchmark (bench/web); its tests are the page's form as
# written from the form description, the page in real browsers, and the notices it ships.
set(PLATFORM_FOLDERS data/web bench/web)
set(PLATFORM_TESTS page web notices)
