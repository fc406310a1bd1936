// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader_news.h"

#include "form_window.h"
#include "utf16.h"

// The main window's live region gets the news; a screen reader speaks it at each change, also
// when it is the same as the last.
void AnnounceNews(const std::string& news)
{
    if (TFormWindow* main = TFormWindow::Main(); main && !news.empty())
        main->Announce(Utf16(news));
}
