// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// "10:01:02.123 - SPEECH OUTPUT: 'Start push button.'{'established': False}" holds one utterance.
std::optional<QString> Utterance(const QString& line)
{
    static const QRegularExpression speech(QStringLiteral("SPEECH OUTPUT: '(.*)'(?: ?\\{.*\\})?$"));
    const QRegularExpressionMatch match = speech.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).trimmed();
}

bool WaitForExit(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace

ScreenReader::ScreenReader(const QProcessEnvironment& environment, const QString& preferences)
{
    std::vector<std::string> arguments{ORCA, "--debug-file", "/dev/tty", "-u", preferences.toStdString()};
    QProcessEnvironment orcaEnvironment = environment;
    orcaEnvironment.insert(QStringLiteral("PATH"),
                           QStringLiteral(ORCA_PATH ":") + environment.value(QStringLiteral("PATH")));
    std::vector<std::string> variables;
    for (const QString& variable : orcaEnvironment.toStringList())
        variables.push_back(variable.toStdString());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    Pid = forkpty(&Terminal, nullptr, nullptr, nullptr);
    if (Pid == 0) {
        execve(ORCA, argv.data(), envp.data());
        _exit(127);
    }
    if (Pid > 0)
        Reader = std::thread([this] { Read(); });
}

ScreenReader::~ScreenReader()
{
    Stop();
}

void ScreenReader::Stop()
{
    if (Pid > 0) {
        kill(Pid, SIGTERM);
        if (!WaitForExit(Pid, std::chrono::seconds(10))) {
            kill(Pid, SIGKILL);
            WaitForExit(Pid, std::chrono::seconds(5));
        }
        Pid = -1;
    }
    if (Reader.joinable())
        Reader.join();
    if (Terminal >= 0) {
        close(Terminal);
        Terminal = -1;
    }
}

// Drains the terminal all the time, or Orca would stop once its output filled the terminal.
void ScreenReader::Read()
{
    QByteArray pending;
    char buffer[65536];
    for (;;) {
        pollfd terminal{Terminal, POLLIN, 0};
        if (poll(&terminal, 1, 100) <= 0)
            continue;
        const ssize_t count = read(Terminal, buffer, sizeof buffer);
        if (count <= 0)
            break; // Orca has gone and the terminal is closed
        pending.append(buffer, count);
        {
            const std::lock_guard<std::mutex> guard(Lock);
            LastOutput = std::chrono::steady_clock::now();
            Spoken.notify_all();
        }
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).remove(u'\r');
            pending.remove(0, end + 1);
            // Orca's last step before it takes events from the accessibility bus: Orca 43 starts
            // its registry, Orca 48 the main loop of at-spi's events.
            static const QRegularExpression lastStep(
                QStringLiteral("ORCA: Starting (?:registry|Atspi main event loop)"));
            if (lastStep.match(line).hasMatch()) {
                const std::lock_guard<std::mutex> guard(Lock);
                Started = true;
                Spoken.notify_all();
            }
            if (line.contains(QStringLiteral("DEBUGGING TOOLS MANAGER: Orca version"))
                || line.contains(QStringLiteral("GENERATOR: Clearing cache."))) {
                const std::lock_guard<std::mutex> guard(Lock);
                Keeps = true;
                if (line.contains(QStringLiteral("GENERATOR: Clearing cache.")))
                    ++Clearings;
                Spoken.notify_all();
            }
            if (const auto utterance = Utterance(line)) {
                const std::lock_guard<std::mutex> guard(Lock);
                Utterances << *utterance;
                Spoken.notify_all();
            }
        }
    }
    const std::lock_guard<std::mutex> guard(Lock);
    Closed = true;
    Spoken.notify_all();
}

bool ScreenReader::Listening(int milliseconds)
{
    std::unique_lock<std::mutex> guard(Lock);
    return Spoken.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return Started || Closed; }) &&
           Started;
}

bool ScreenReader::Forgets(int milliseconds)
{
    std::unique_lock<std::mutex> guard(Lock);
    const int before = Clearings;
    return !Keeps
           || (Spoken.wait_for(guard, std::chrono::milliseconds(milliseconds),
                               [&] { return Clearings > before || Closed; })
               && Clearings > before);
}

std::optional<QString> ScreenReader::Hears(const QRegularExpression& pattern, int milliseconds)
{
    std::unique_lock<std::mutex> guard(Lock);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (qsizetype next = Heard;; ++next) {
        if (!Spoken.wait_until(guard, deadline, [&] { return next < Utterances.size() || Closed; }))
            return std::nullopt;
        if (next >= Utterances.size())
            return std::nullopt;
        if (pattern.match(Utterances[next]).hasMatch()) {
            Heard = next + 1;
            return Utterances[next];
        }
    }
}

bool ScreenReader::Idle(std::chrono::milliseconds quiet, int milliseconds)
{
    std::unique_lock<std::mutex> guard(Lock);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= LastOutput + quiet)
            return true;
        if (now >= deadline || Closed)
            return false;
        Spoken.wait_until(guard, std::min(LastOutput + quiet, deadline));
    }
}

QString ScreenReader::SpokenSince() const
{
    const std::lock_guard<std::mutex> guard(Lock);
    return Utterances.mid(Heard).join(QStringLiteral(" | "));
}
