// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "message_box_modal.h"
#include "screen_reader_news.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

void ShowModal(QMessageBox& box)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    // A caption, but none of a desktop's controls in the title bar: no logo, no close button.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // Qt centres a dialog as if its frame were as deep below it as above, but the browser
    // platform's frame carries its title bar above only: the box would stand half a title bar too
    // high. Shown, the box has its final size and frame, and its frame is centred here.
    box.show();
    const QRect screen = box.screen()->availableGeometry();
    const QSize frame = box.frameGeometry().size();
    box.move(screen.x() + (screen.width() - frame.width()) / 2,
             screen.y() + (screen.height() - frame.height()) / 2);
    // The page's screen reader learns of the box only from the page.
    AnnounceNews(box.text());
    // Called by name, not through the table of virtual functions: so the call from the handler
    // down to the wait is one the build's check of the asyncify list can follow.
    box.QDialog::exec();

    // The browser platform activates no window when the box closes: the keyboard would go
    // nowhere, and the next click would serve only to activate the window.
    if (owner && owner->isVisible())
        owner->activateWindow();
}
