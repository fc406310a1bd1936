// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader_news.h"

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#include <QAccessibleAnnouncementEvent>
#include <QApplication>
#include <QWidget>
#endif

// The announcement comes from the control that has the focus: Orca drops an event of the same
// kind from the same program within 0.1 s of the last, unless it comes from the focused control,
// and a click's verdict and the next click's exercise can be that close.
void AnnounceNews([[maybe_unused]] const std::string& news)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget* focus = QApplication::focusWidget();
    if (news.empty() || focus == nullptr)
        return;
    QAccessibleAnnouncementEvent announcement(focus, QString::fromStdString(news));
    QAccessible::updateAccessibility(&announcement);
#endif
}

bool DescriptionsCarryNews()
{
    return QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
}
