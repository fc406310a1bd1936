# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
# The folder outside the checkout where the builds keep what is slow to make again (the static
# Qts of the cross-builds), shared by every clone of the user.
bruchtrainer_cache=${XDG_CACHE_HOME:-$HOME/.cache}/bruchtrainer
