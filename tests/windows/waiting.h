// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// How long anything may take to come up, show or go away under Wine.
inline constexpr unsigned long DeadlineMilliseconds = 30000;

// Waits until the condition holds, at most the deadline, delivering this thread's messages
// meanwhile (the events a screen reader hears arrive as messages). Whether it held.
bool WaitUntil(const std::function<bool()>& condition);
