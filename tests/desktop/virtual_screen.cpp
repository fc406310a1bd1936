// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "virtual_screen.h"

#include <QElapsedTimer>
#include <QStringList>

VirtualScreen::VirtualScreen()
    : Server(QStringLiteral(XVFB),
             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
              QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")},
             EnvironmentWithoutDisplay(), {}, QProcess::SeparateChannels)
{
    // It writes the number it took on its standard output once it listens; it complains on its
    // error output about each number another server holds.
    while (!Server.Process.canReadLine() && Server.Process.waitForReadyRead(Deadline)) {
    }
    const QByteArray number = Server.Process.readLine().trimmed();
    if (!number.isEmpty())
        Display = QStringLiteral(":") + QString::fromLatin1(number);
}

QProcessEnvironment VirtualScreen::Environment() const
{
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), Display);
    return environment;
}

QString WaitForWindow(const QProcessEnvironment& display, const QString& titleStart, int milliseconds)
{
    StartedProcess search(QStringLiteral(XDOTOOL),
                          {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), QStringLiteral("^") + titleStart},
                          display);
    if (!search.Ended(milliseconds))
        return {};
    return QString::fromLatin1(search.Process.readAll()).section(u'\n', 0, 0).trimmed();
}

bool WaitForNoWindow(const QProcessEnvironment& display, const QString& titleStart, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    do {
        StartedProcess search(QStringLiteral(XDOTOOL),
                              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QStringLiteral("^") + titleStart},
                              display);
        // xdotool ends with 1 when no window matches.
        if (search.Ended(milliseconds) && search.Process.exitStatus() == QProcess::NormalExit &&
            search.Process.exitCode() == 1)
            return true;
    } while (waited.elapsed() < milliseconds);
    return false;
}
