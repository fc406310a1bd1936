// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader.h"
#include "started_process.h"
#include "virtual_screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>

#include <gtest/gtest.h>

#include <memory>

// A blind learner plays a round with the Orca screen reader and the keyboard alone, on a virtual
// screen with an accessibility bus of the test's own, on the test's session bus (tests/isolated.py).
// Every process is started by the test and stopped again by its id.
namespace {

// The accessibility bus and its registry, on the test's session bus.
class AccessibilityBus {
public:
    explicit AccessibilityBus(const QProcessEnvironment& environment)
        : Environment(environment),
          Launcher(QStringLiteral(AT_SPI_BUS_LAUNCHER), {QStringLiteral("--launch-immediately")}, Environment)
    {
        // The registry asks the launcher for the bus, so it starts once the launcher answers.
        const auto launcherAnswers = [this] {
            StartedProcess ask(QStringLiteral(DBUS_SEND),
                               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                QStringLiteral("org.a11y.Bus.GetAddress")},
                               Environment);
            return ask.Ended(Deadline) && ask.Process.exitCode() == 0;
        };
        QElapsedTimer waited;
        waited.start();
        while (!launcherAnswers() && waited.elapsed() < Deadline) {
        }
        Registry = std::make_unique<StartedProcess>(QStringLiteral(AT_SPI_REGISTRYD), QStringList{},
                                                    Environment);
    }

    const QProcessEnvironment Environment;

private:
    StartedProcess Launcher;
    std::unique_ptr<StartedProcess> Registry;
};

// The parts of a whole that Orca reads out, by their German names.
const QMap<QString, int> Denominators{
    {QStringLiteral("Halbe"), 2},     {QStringLiteral("Halbes"), 2},   {QStringLiteral("Drittel"), 3},
    {QStringLiteral("Viertel"), 4},   {QStringLiteral("Fünftel"), 5},  {QStringLiteral("Sechstel"), 6},
    {QStringLiteral("Siebtel"), 7},   {QStringLiteral("Achtel"), 8},   {QStringLiteral("Neuntel"), 9},
    {QStringLiteral("Zehntel"), 10},  {QStringLiteral("Elftel"), 11},  {QStringLiteral("Zwölftel"), 12},
    {QStringLiteral("Dreizehntel"), 13}};

class ScreenReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        Screen = std::make_unique<VirtualScreen>();
        ASSERT_FALSE(Screen->Display.isEmpty());
        Bus = std::make_unique<AccessibilityBus>(Screen->Environment());
        // Orca speaks through a speech server of the test's own; it needs no sound device.
        Speech = std::make_unique<StartedProcess>(
            QStringLiteral(SPEECH_DISPATCHER),
            QStringList{QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                        QStringLiteral("--log-dir"), qEnvironmentVariable("XDG_CACHE_HOME")},
            Bus->Environment);
        const QDir settings(qEnvironmentVariable("XDG_CONFIG_HOME"));
        ASSERT_TRUE(settings.mkpath(QStringLiteral("orca")));
        Orca = std::make_unique<ScreenReader>(Bus->Environment, settings.filePath(QStringLiteral("orca")));
        ASSERT_TRUE(Orca->Listening(Deadline)) << "Orca is listening on the accessibility bus";

        QProcessEnvironment program = Bus->Environment;
        program.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // The program writes to the test's own output: no pipe is read while Orca speaks, and a
        // full one would stop the program at its next warning. Qt warns of every question about
        // a control that is gone, and Orca 48 asks many after the message box has closed.
        Program = std::make_unique<StartedProcess>(QStringLiteral(BRUCHTRAINER_EXE), QStringList{}, program,
                                                   QString(), QProcess::ForwardedChannels);
        Window = WaitForWindow(Bus->Environment, QStringLiteral("Übungsprogramm"), Deadline);
        ASSERT_FALSE(Window.isEmpty());
        Focus();
    }

    void TearDown() override
    {
        Program.reset();
        if (Orca)
            Orca->Stop();
    }

    // What a window manager does when a window is shown or a box has closed: it gives the main
    // window the keyboard.
    void Focus() const
    {
        StartedProcess(QStringLiteral(XDOTOOL), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), Window},
                       Bus->Environment)
            .Ended(Deadline);
    }

    // Presses Space on the button that has the focus: its handler changes what the controls
    // describe, and the focus moves to one of them, or to one the next key reaches. Orca 48 would
    // read out what it kept of a control from before (ScreenReader::Forgets); the test, quicker
    // than any learner, presses once Orca has forgotten.
    void Click() const
    {
        ASSERT_TRUE(Orca->Forgets(Deadline)) << "Orca forgets what it made of the controls";
        Press(QStringLiteral("space"));
    }

    // Presses a key, as xdotool names it, or types a text.
    void Press(const QString& key) const
    {
        StartedProcess(QStringLiteral(XDOTOOL), {QStringLiteral("key"), key}, Bus->Environment).Ended(Deadline);
    }
    void Type(const QString& text) const
    {
        // Orca echoes each key; waiting for the echo keeps the keys from running ahead of its speech.
        for (const QChar character : text) {
            StartedProcess(QStringLiteral(XDOTOOL), {QStringLiteral("type"), QString(character)}, Bus->Environment)
                .Ended(Deadline);
            ASSERT_TRUE(Orca->Hears(QRegularExpression(QStringLiteral("^%1$").arg(character)), Deadline))
                << qPrintable(Orca->SpokenSince());
        }
        ASSERT_TRUE(Orca->Idle(std::chrono::milliseconds(500), Deadline));
    }

    // Waits until Orca has said something that matches, and returns it.
    QString Hear(const QString& pattern) const
    {
        const auto heard = Orca->Hears(QRegularExpression(pattern), Deadline);
        EXPECT_TRUE(heard) << "Orca did not say " << qPrintable(pattern) << "; it said: " << qPrintable(Orca->SpokenSince());
        return heard.value_or(QString());
    }

    // Hears the exercise that "Start" or "Neue Aufgabe" brings and works out its improper fraction.
    QStringList HearExercise() const
    {
        const QString exercise = Hear(QStringLiteral("^Aufgabe: \\d+ Ganzes? und \\d+ \\S+\\."));
        const QRegularExpressionMatch parts =
            QRegularExpression(QStringLiteral("^Aufgabe: (\\d+) Ganzes? und (\\d+) (\\S+)\\.")).match(exercise);
        const int denominator = Denominators.value(parts.captured(3));
        EXPECT_GT(denominator, 0) << qPrintable(exercise);
        return {QString::number(denominator * parts.captured(1).toInt() + parts.captured(2).toInt()),
                QString::number(denominator)};
    }

    // Answers the exercise by the keyboard: numerator, Tab, denominator, Tab to "Prüfen", Space.
    void Answer(const QString& numerator, const QString& denominator) const
    {
        Type(numerator);
        Press(QStringLiteral("Tab"));
        Hear(QStringLiteral("^Aufgabe: .* Der Nenner"));
        Type(denominator);
        Press(QStringLiteral("Tab"));
        Hear(QStringLiteral("^Prüfen"));
        Click();
    }

    std::unique_ptr<VirtualScreen> Screen;
    std::unique_ptr<AccessibilityBus> Bus;
    std::unique_ptr<StartedProcess> Speech;
    std::unique_ptr<ScreenReader> Orca;
    std::unique_ptr<StartedProcess> Program;
    QString Window;
};

TEST_F(ScreenReaderTest, ABlindLearnerHearsAWholeRound)
{
    Hear(QStringLiteral("^Start"));
    Click();
    QStringList answer = HearExercise();
    Answer(answer[0], answer[1]);
    Hear(QStringLiteral("^Richtig\\. 1 Punkt\\.$"));

    Click(); // "Neue Aufgabe"
    answer = HearExercise();
    Answer(answer[0] + QStringLiteral("1"), answer[1]);
    Hear(QStringLiteral("^FALSCH\\. 0 Punkte\\."));
    Click(); // "Zeige Lösung"
    Hear(QStringLiteral("^Lösung: %1 über %2\\.$").arg(answer[0], answer[1]));

    for (int points = 1; points <= 10; ++points) {
        Click(); // "Neue Aufgabe"
        answer = HearExercise();
        Answer(answer[0], answer[1]);
        if (points < 10)
            Hear(QStringLiteral("^Richtig\\. %1 Punkte?\\.$").arg(points));
        if (HasFailure())
            return;
    }
    Hear(QStringLiteral("Du hast es geschafft, 12 Versuche"));
    Press(QStringLiteral("Return"));
    // The box closes when the program has taken the key, which on a busy machine can be after
    // xdotool is done; the window can have the keyboard back only then.
    ASSERT_TRUE(WaitForNoWindow(Bus->Environment, QStringLiteral("Bruchtrainer"), Deadline));
    ASSERT_TRUE(Orca->Forgets(Deadline)) << "Orca forgets what it made of the controls";
    Focus();
    Hear(QStringLiteral("^Noch keine Aufgabe: Start zeigt eine\\."));
}

} // namespace
