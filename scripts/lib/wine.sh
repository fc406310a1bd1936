# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# How Wine runs the Windows build here, sourced by every script that starts it: no Mono or Gecko
# (nothing here needs .NET or a browser engine, and Wine would offer to fetch them), and no menu
# builder, which would write menu entries and icons into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
