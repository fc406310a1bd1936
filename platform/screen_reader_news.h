// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Tells a screen reader the news of the learner's last step, once, politely: it is spoken after
// whatever is being read. Windows and a page speak it through a live region; Qt from 6.8 sends it
// as an announcement, which Orca speaks from version 45. Qt before 6.8 has no announcements for
// desktop screen readers, and there this does nothing.
void AnnounceNews(const std::string& news);

// Whether the news also rides on the descriptions of the controls the focus reaches next, read
// out with each of them. Not where announcements reach a desktop screen reader: Orca 48 keeps the
// description it read of a control for up to 2 seconds and reads that out again if the focus
// comes back within them, however it changed meanwhile, so a quick learner would hear the news
// before.
bool DescriptionsCarryNews();
