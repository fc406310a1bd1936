// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Tells a screen reader the news of the learner's last step, once, politely: it is spoken after
// whatever is being read. On Linux the controls' descriptions carry the news, read as the focus
// reaches them (Qt 6.4 has no announcements for desktop screen readers), so there this does
// nothing. Windows and a page speak it through a live region.
void AnnounceNews(const std::string& news);
