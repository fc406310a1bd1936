#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Bruchtrainer needs.
# Safe to run again: apt-get only adds what is missing.
set -euo pipefail

packages=(
  # build, package and benchmark
  cmake g++ make dpkg-dev file
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libx11-dev libxext-dev
  # tests
  libgtest-dev googletest
  xvfb xauth x11-utils xdotool imagemagick
  clang libclang-rt-14-dev valgrind
  desktop-file-utils appstream
  # the window's fonts: a Tahoma-compatible face and free sans faces with umlauts
  fonts-wine fonts-dejavu-core fontconfig
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
