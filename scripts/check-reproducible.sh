#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Checks that this commit builds to the same bytes on another machine: every artefact the builds
# ship, as each build lists them in its SHA256SUMS (build-windows/, build-web/, build-deb/), is
# built once more from a fresh clone of the commit with every condition of the build machine
# that could get into what ships changed, as Debian's reprotest changes them, and compared with
# this checkout's own builds (brought up to date after the rebuild; CI has just made them):
#   the folder:       a clone in another, longer path, under another name
#   the clock:        397 days on (faketime; files' times stay true, which the builds go by)
#   the time zone:    GMT-14
#   the locale:       de_DE.UTF-8, made for the check
#   the umask:        0077, for the clone and the build
#   the processors:   one (taskset)
#   the file order:   every folder of the clone lists its files shuffled (disorderfs)
# A file that differs, or is missing from either side, fails the check, with diffoscope's report
# of the difference.
# Usage: scripts/check-reproducible.sh   (in a checkout without uncommitted changes: the rebuild
#   is of its commit)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows web package reproducible

if [ -n "$(git status --porcelain)" ]; then
  echo "check-reproducible: the checkout has uncommitted changes; the rebuild would be of its last commit:" >&2
  git status --short >&2
  exit 1
fi
if [ "$(nproc)" -lt 2 ]; then
  echo "check-reproducible: one processor here; the rebuild, on one, would not vary their number" >&2
  exit 1
fi

scratch=$(mktemp -d)
source=$scratch/source
tree=$scratch/a-longer-folder-of-another-name/bruchtrainer-rebuilt
trap 'if mountpoint -q "$tree"; then fusermount -u "$tree"; fi; rm -rf "$scratch"' EXIT
mkdir -p "$tree" "$scratch/locale"
localedef -i de_DE -f UTF-8 "$scratch/locale/de_DE.UTF-8"

(
  umask 0077
  git clone --quiet --shared --no-checkout . "$source"
  git -C "$source" checkout --quiet --detach "$(git rev-parse HEAD)"
)
disorderfs --quiet --shuffle-dirents=yes "$source" "$tree"
# The processor the rebuild runs on: the last one this process may use.
processor=$(taskset -c -p $$ | sed 's/.*[ ,-]//')
builds='scripts/build-windows.sh && scripts/build-web.sh && scripts/build-deb.sh'
# Runs the builds in the folder given, with what follows it on the command line in front of them;
# their long log only when they fail.
build() {
  local folder=$1 log=$scratch/build.log
  shift
  if ! (cd "$folder" && "$@" bash -c "$builds") > "$log" 2>&1; then
    cat "$log"
    echo "check-reproducible: the builds in $folder failed" >&2
    exit 1
  fi
  echo "check-reproducible: built in $folder, $SECONDS s since the start"
}
(
  umask 0077
  build "$tree" env TZ=GMT-14 LOCPATH="$scratch/locale" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    LANGUAGE=de:fr NO_FAKE_STAT=1 taskset -c "$processor" faketime '+397 days'
)
build .

# Each build's list of what it made, and the files themselves, against the rebuild's.
status=0
for folder in build-windows build-web build-deb; do
  if cmp --quiet "$folder/SHA256SUMS" "$tree/$folder/SHA256SUMS" &&
    (cd "$folder" && sha256sum --quiet --check SHA256SUMS) &&
    (cd "$tree/$folder" && sha256sum --quiet --check SHA256SUMS); then
    echo "check-reproducible: $folder: $(wc -l < "$folder/SHA256SUMS") files the same"
    continue
  fi
  status=1
  echo "check-reproducible: $folder differs from its rebuild:" >&2
  diff "$folder/SHA256SUMS" "$tree/$folder/SHA256SUMS" >&2 || true
  sort -u <(cut -c67- "$folder/SHA256SUMS") <(cut -c67- "$tree/$folder/SHA256SUMS") |
    while IFS= read -r file; do
      if ! cmp --quiet "$folder/$file" "$tree/$folder/$file"; then
        diffoscope --new-file --exclude-directory-metadata=yes --max-text-report-size=100000 \
          "$folder/$file" "$tree/$folder/$file" >&2 || true
      fi
    done
done
exit "$status"
