# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# Fetches and unpacks the source of a Debian package of this release, at an exact version,
# without touching the machine's apt configuration: the source entries, package lists and
# cache live in a private folder. The mirrors are the machine's own, read from its apt sources.
# Usage (after sourcing): fetch_debian_source PACKAGE VERSION DEST_DIR
#   leaves the downloaded files in DEST_DIR and the unpacked source tree in DEST_DIR/source.

private_source_entries() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  # deb822 files: each stanza of this release, turned into a source stanza.
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    awk -v codename="$codename" '
      BEGIN { RS = ""; ORS = "\n\n" }
      $0 ~ ("(^|\n)Suites:[^\n]*(^|[ \t])" codename "([ \t-]|\n|$)") && $0 !~ /(^|\n)Enabled: *no/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
      }' "$file"
  done
  # One-line files: each binary entry of this release, as a source entry.
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    awk -v codename="$codename" '
      $1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /=/ && $i ~ /:\/\//) break
                    if ($(i + 1) ~ ("^" codename "(-|$)")) { $1 = "deb-src"; print } }' "$file"
  done
}

fetch_debian_source() {
  local package=$1 version=$2 dest=$3
  local apt_dir="$dest/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" || return
  private_source_entries > "$apt_dir/parts/release.sources" || return
  : > "$apt_dir/sources.list"
  local options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
  )
  apt-get "${options[@]}" update || return
  rm -rf "$dest/source"
  (cd "$dest" && apt-get "${options[@]}" source --download-only "$package=$version") || return
  # apt checked the files against the release's signed index; dpkg-source checks them against
  # the .dsc again while unpacking.
  dpkg-source -x "$dest"/*.dsc "$dest/source"
}
