# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# What a test with the real Orca starts: a session bus, the accessibility bus and its registry, a
# speech server and Orca itself. At-spi's two services lie outside the PATH, in the library folder
# the package chose.
find_program(DBUS_DAEMON dbus-daemon REQUIRED)
find_program(DBUS_SEND dbus-send REQUIRED)
find_program(AT_SPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec /usr/lib/at-spi2-core REQUIRED)
find_program(AT_SPI_REGISTRYD at-spi2-registryd PATHS /usr/libexec /usr/lib/at-spi2-core REQUIRED)
find_program(SPEECH_DISPATCHER speech-dispatcher REQUIRED)
find_program(ORCA orca REQUIRED)
