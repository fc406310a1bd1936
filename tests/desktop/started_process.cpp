// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "started_process.h"

StartedProcess::StartedProcess(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment, const QString& workingDirectory,
                               QProcess::ProcessChannelMode channels)
{
    Process.setProcessEnvironment(environment);
    Process.setWorkingDirectory(workingDirectory);
    Process.setProcessChannelMode(channels);
    Process.start(program, arguments);
    Process.waitForStarted();
}

StartedProcess::~StartedProcess()
{
    Stop();
}

bool StartedProcess::Ended(int milliseconds)
{
    return Process.state() == QProcess::NotRunning || Process.waitForFinished(milliseconds);
}

void StartedProcess::Stop()
{
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    if (!Process.waitForFinished(5000))
        Kill();
}

void StartedProcess::Kill()
{
    Process.kill();
    Process.waitForFinished(5000);
}

QProcessEnvironment EnvironmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        environment.remove(QString::fromLatin1(variable));
    return environment;
}
