// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "message_box.h"
#include "message_box_modal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString ApplicationTitle()
{
    QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A page in a browser runs from no file: there the title is the program's name.
    if (fileName.isEmpty())
        fileName = QStringLiteral(PROGRAM_NAME);
    const QString title = fileName.section(u'.', 0, 0).toLower();
    return title.left(1).toUpper() + title.mid(1);
}

} // namespace

void ShowMessage(const QString& text)
{
    // Without a parent the box is centred on the screen and application modal: the window takes
    // no input until the box is closed.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    ShowModal(box);
}
