// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/types.h>

// The Orca screen reader, started for a test and stopped again by its process id. Every utterance
// Orca speaks is written to its debug log; Orca runs on a terminal of its own and writes that log
// to the terminal, because Python writes a file line by line only when it is a terminal, and the
// test must read each utterance as it is spoken. The terminal makes a session of Orca's own, and
// Orca finds the pgrep of ORCA_PATH (pgrep.in), so that no other Orca keeps it from starting.
class ScreenReader {
public:
    ScreenReader(const QProcessEnvironment& environment, const QString& preferences);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Waits until Orca listens to the accessibility bus. Its debug log says so in English in every
    // language, where its spoken greeting is translated.
    bool Listening(int milliseconds);
    // Waits for the next utterance that matches, after the last one waited for, and returns it.
    std::optional<QString> Hears(const QRegularExpression& pattern, int milliseconds);
    // Waits until Orca has written nothing for the given time: it has dealt with every event
    // so far. Orca falls behind a fast typist, and while it does it may take the focus moving
    // for the caret moving and keep quiet.
    bool Idle(std::chrono::milliseconds quiet, int milliseconds);
    // Waits until Orca has forgotten what it made of each control so far. Orca 48 keeps the
    // description it read of a control for up to 2 seconds, until its next clearing, and reads
    // that out should the focus come back within them, however the description changed meanwhile:
    // a learner quicker than that hears the last exercise's news. Orca 43 keeps nothing, and this
    // returns at once. Orca 48 names its version at the start of its log, Orca 43 does not.
    bool Forgets(int milliseconds);
    // Everything spoken since the last utterance waited for, for a failure message.
    QString SpokenSince() const;

    // Ends Orca with SIGTERM and waits for it, so that its log is complete.
    void Stop();

private:
    void Read();

    pid_t Pid = -1;
    int Terminal = -1;
    std::thread Reader;
    mutable std::mutex Lock;
    std::condition_variable Spoken;
    QStringList Utterances;
    qsizetype Heard = 0; // utterances waited for so far
    bool Closed = false;
    bool Started = false;
    bool Keeps = false; // Orca keeps what it made of each control
    int Clearings = 0;  // times Orca has cleared what it kept
    std::chrono::steady_clock::time_point LastOutput = std::chrono::steady_clock::now();
};
