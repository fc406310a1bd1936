#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Runs COMMAND in a fresh Debian root of RELEASE, as CI runs its steps on a machine of its own: a
# root made with mmdebstrap from Debian's archive, holding nothing but Debian's essential packages,
# apt, git and the certificate authorities, with a clean clone of the commit checked out here in
# /src, where COMMAND runs as root with CI=true and a plain environment, its output streamed. The
# root has /proc, /sys, /dev, /dev/pts and /dev/shm mounted, its own process ids (whatever COMMAND
# leaves running ends with it) and an empty apt cache, and it is removed afterwards, whatever
# happens; the machine it runs on gets nothing from it. Only what the commit holds is tried:
# commit first.
# Usage: scripts/in-debian-root.sh RELEASE COMMAND...
#   e.g. scripts/in-debian-root.sh trixie scripts/test.sh
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 RELEASE COMMAND..." >&2
  exit 2
fi
cd "$(dirname "$0")/.."
release=$1
shift

# mmdebstrap makes the root in a folder of its own below TMPDIR and removes it; this one goes too
# should mmdebstrap be killed before it could.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The hooks read these from the environment; the command comes quoted for the root's shell.
export ROOT_SOURCE=$PWD ROOT_COMMIT
ROOT_COMMIT=$(git rev-parse HEAD)
printf -v ROOT_COMMAND '%q ' "$@"
export ROOT_COMMAND

# The unshare mode as root shares the machine's user ids but gives the root its own mounts and
# process ids; the target /dev/null has mmdebstrap remove the root once the hooks are done. In a
# root thrown away afterwards dpkg need not sync each file it unpacks to disk. The root goes out
# through the machine's network, so it trusts the certificate authorities the machine has added
# to Debian's (the npm registry's certificate may come from one of them).
TMPDIR=$scratch mmdebstrap --mode=unshare --variant=apt --include=git,ca-certificates \
  --dpkgopt=force-unsafe-io \
  --customize-hook='if [ -d /usr/local/share/ca-certificates ]; then
      cp -R /usr/local/share/ca-certificates/. "$1/usr/local/share/ca-certificates/" &&
      chroot "$1" update-ca-certificates > /dev/null
    fi' \
  --customize-hook='git clone --quiet --no-local "$ROOT_SOURCE" "$1/src" &&
    git -C "$1/src" checkout --quiet --detach "$ROOT_COMMIT"' \
  --customize-hook='chroot "$1" env -i CI=true HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /src && $ROOT_COMMAND"' \
  "$release" /dev/null http://deb.debian.org/debian
