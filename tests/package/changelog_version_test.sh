#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The Debian package's newest version in its changelog is the project's version with a Debian
# revision after it.
# Usage: changelog_version_test.sh DPKG_PARSECHANGELOG CHANGELOG PROJECT_VERSION
set -euo pipefail
parse=$1 changelog=$2 project=$3
version=$("$parse" -l "$changelog" -S Version)
if [[ $version != "$project"-+([0-9A-Za-z.+~]) ]]; then
  echo "$changelog: the package's version $version is not the project's $project with a Debian revision" >&2
  exit 1
fi
echo "$changelog: $version, the project's version $project"
