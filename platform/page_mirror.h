// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

// In a browser: from now on, the page mirrors the program's windows in elements of its own, for
// screen readers and on-screen keyboards (page_mirror_web.cpp).
void StartPageMirror();
