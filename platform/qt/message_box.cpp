// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString ApplicationTitle()
{
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString title = fileName.section(u'.', 0, 0).toLower();
    return title.left(1).toUpper() + title.mid(1);
}

} // namespace

void ShowMessage(const std::string& text)
{
    // Without a parent the box is centred on the screen and application modal: the window takes
    // no input until the box is closed. Qt centres it with the window manager's frame, and the
    // window manager activates the window behind it again when it is closed.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}
