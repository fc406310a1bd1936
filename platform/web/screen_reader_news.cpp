// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader_news.h"

#include <emscripten/emscripten.h>

// The page's live region only heard (the status line is the one seen) gets the news as a new
// paragraph each time, so that a screen reader speaks it also when it is the same as the last.
EM_JS(void, AnnounceOnPage, (const char* news), {
    const paragraph = document.createElement('p');
    paragraph.textContent = UTF8ToString(news);
    document.querySelector('[role=status].visually-hidden').replaceChildren(paragraph);
});

void AnnounceNews(const std::string& news)
{
    if (!news.empty())
        AnnounceOnPage(news.c_str());
}
