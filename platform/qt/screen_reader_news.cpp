// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader_news.h"

void AnnounceNews(const std::string&)
{
}
