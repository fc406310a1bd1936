// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader_news.h"

#include <emscripten/val.h>

// The page puts the news into its polite live region (the event "programnews" on its window).
void AnnounceNews(const QString& news)
{
    if (news.isEmpty())
        return;
    using emscripten::val;
    val detail = val::object();
    detail.set("detail", val(news.toStdString()));
    val::global("window").call<void>("dispatchEvent",
                                     val::global("CustomEvent").new_(val("programnews"), detail));
}
