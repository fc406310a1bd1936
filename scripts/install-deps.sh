#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Installs every Debian package that building, testing and running Bruchtrainer needs, on Debian
# 12 and 13 alike: each name is one both releases have.
# Safe to run again: when every package is installed it does nothing, not even refresh apt's lists.
# The web servers the page's tests start by themselves stay off as system services (web, below).
# Usage: scripts/install-deps.sh [windows] [web] [package] [reproducible]
#   windows: also the cross-build for Windows and Wine; web: the build for browsers and Chromium;
#   package: the Debian package's build and its checks; reproducible: the check that the builds
#   make the same bytes again (scripts/check-reproducible.sh)
set -euo pipefail

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

# The system services of the web servers the tests start by themselves, masked whether installed
# or not, so that neither installing nor upgrading them starts them, nor does booting; one that
# runs is stopped (where no systemd runs, a package's installation starts its service). A machine
# that serves pages with them unmasks them: systemctl unmask nginx.service.
web_services=(nginx apache2 apache-htcacheclean)
web_servers=false
keep_web_services_off() {
  local name
  for name in "${web_services[@]}"; do
    if command -v systemctl > /dev/null && [ "$(systemctl is-enabled "$name.service" 2> /dev/null)" != masked ]; then
      "${sudo[@]}" systemctl mask "$name.service"
    fi
    # service is in /usr/sbin, which a user's PATH may lack; sudo's has it.
    if "${sudo[@]}" service "$name" status > /dev/null 2>&1; then
      "${sudo[@]}" service "$name" stop
    fi
  done
}

packages=(
  # build and benchmark; the tests read the Debian package's version with dpkg-parsechangelog
  cmake g++ make dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland libx11-dev libxext-dev
  # the faces the window carries, cut down to the characters it needs
  python3-fonttools fonts-wine fonts-dejavu-core
  # tests
  libgtest-dev googletest
  xvfb xauth x11-utils xdotool imagemagick
  clang libclang-rt-dev valgrind
  desktop-file-utils appstream
  # Debian copyright files read as Debian's tools read them: the package's, which gives the texts of
  # the licences the program carries, and those the notices quote
  python3-debian
  # other desktops: fontconfig with other faces, a Wayland compositor
  fontconfig fonts-liberation2 weston qt6-gtk-platformtheme
  # the screen reader and the accessibility bus it listens on
  orca speech-dispatcher espeak-ng at-spi2-core dbus-daemon
  # every file's copyright and licence (REUSE)
  reuse
)
for extra in "$@"; do
  case $extra in
    windows)
      packages+=(
        # the program cross-built with MinGW-w64, its import section made writable where the
        # linker makes it read-only (build-tools/writable_delay_imports.py)
        ninja-build g++-mingw-w64-x86-64-posix python3-pefile
        # the icon, drawn and put together, the installers (per user with NSIS, per machine as an
        # MSI, whose summary the build dates and codes itself), and Wine to run them
        librsvg2-bin icoutils nsis wixl python3-olefile wine wine64
      ) ;;
    web)
      packages+=(
        # the program built with Emscripten; Node.js runs the practice tests
        ninja-build emscripten nodejs
        # the page's icons; the browsers the page is tried in: Chromium, Firefox ESR and WebKitGTK
        # (its MiniBrowser with its WebDriver), the last two on Xvfb
        librsvg2-bin chromium firefox-esr webkit2gtk-driver xvfb
        # the page's WOFF2 faces and compressed copies
        python3-brotli
        # the Orca page test finds Orca, on a terminal of its own, by its parent's process id
        procps
        # the web servers the page is tried on, with the settings the project ships: nginx with
        # its module for the Brotli copies, and Apache
        nginx-light libnginx-mod-http-brotli-static apache2
      )
      web_servers=true
      # A Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
      if ! command -v npm > /dev/null; then packages+=(npm); fi
      # systemctl, which masks the web servers' services even where systemd does not run, unless
      # the machine has one of its own.
      if ! command -v systemctl > /dev/null; then packages+=(systemd); fi ;;
    package)
      packages+=(
        # the source and binary packages built with debhelper (the rest of the build's
        # dependencies are above; dpkg-buildpackage asks for build-essential besides), and
        # Debian's own checker of packages
        dpkg-dev build-essential debhelper lintian
        # the round the package's autopkgtest plays through the accessibility bus
        python3-gi gir1.2-atspi-2.0
        # Debian's gates in clean roots of each release (tests/package/gates.sh): the roots, and
        # the test of installing and purging (each root has its release's own lintian and
        # autopkgtest)
        mmdebstrap piuparts
      ) ;;
    reproducible)
      packages+=(
        # the builds made again under other conditions, as Debian's reprotest varies them: another
        # clock, another locale (made from the locales' sources), every folder's files listed in
        # another order; and the report of what differs
        faketime locales disorderfs diffoscope-minimal
      ) ;;
    *) echo "unknown package set: $extra" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$package" 2> /dev/null)" != "install ok installed" ]; then
    missing+=("$package")
  fi
done
if $web_servers; then keep_web_services_off; fi
if [ "${#missing[@]}" -eq 0 ]; then exit 0; fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
if $web_servers; then keep_web_services_off; fi
