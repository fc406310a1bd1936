// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "window_waits.h"

#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>

namespace {

bool WaitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (condition())
        return true;
    poll.start(5ms);
    deadline.setSingleShot(true);
    deadline.start(5s);
    loop.exec();
    return condition();
}

} // namespace

bool WaitForWindowExposed(QWidget& window)
{
    return WaitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

bool WaitForWindowActive(QWidget& window)
{
    return WaitUntil([&] { return window.isActiveWindow(); });
}
