# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The one time a build records, wherever a format keeps one: SOURCE_DATE_EPOCH, the commit's time
# unless the caller set it, so that every build of a commit makes the same bytes.
# Usage (after sourcing, in the checkout): $SOURCE_DATE_EPOCH, exported

SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
