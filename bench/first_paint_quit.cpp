// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "first_paint_quit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The frame reaches the screen when this paint has been flushed, before the next turn
            // of the event loop.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void QuitAfterFirstPaint(QWidget& window)
{
    window.installEventFilter(new FirstPaintWatcher(&window));
}
