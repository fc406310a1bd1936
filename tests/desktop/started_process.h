// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How long, in milliseconds, a test waits for anything it started to come up, answer or end.
inline constexpr int Deadline = 20000;

// A program that a test starts, and stops again by its process id when the test is done with it.
class StartedProcess {
public:
    // Its output and error output are read as one, unless the channels are kept apart.
    StartedProcess(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, const QString& workingDirectory = {},
                   QProcess::ProcessChannelMode channels = QProcess::MergedChannels);
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    // Waits up to the given time for the process to end by itself.
    bool Ended(int milliseconds);
    // Asks the process to end (SIGTERM) and waits for it.
    void Stop();
    // Ends the process at once (SIGKILL), as a crash would, and waits for it.
    void Kill();

    QProcess Process;
};

// The test's own environment without any display, for a program that is given one explicitly.
QProcessEnvironment EnvironmentWithoutDisplay();
