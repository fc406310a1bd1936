// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"
#include "learner.h"
#include "message_box_answerer.h"
#include "tform1.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Starts the program as its entry does, with the given command line, and runs the event loop
// until it ends by itself. whileRunning is what the learner does once the window is up.
int RunProgram(const std::function<void(TForm1&)>& whileRunning, QPointer<TForm1>& window,
               std::vector<std::string> commandLine = {"bruchtrainer"})
{
    std::vector<char*> argv;
    for (std::string& argument : commandLine)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(commandLine.size());
    Application.Initialize(argc, argv.data());
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    window = Form1;
    QTimer::singleShot(0, Form1, [Form1, whileRunning] {
        EXPECT_TRUE(Form1->isVisible()) << "the window is shown when the loop starts";
        whileRunning(*Form1);
    });
    // Should the program not end, this ends the loop with a code the test rejects.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    return Application.Run();
}

TEST(StartUpTest, BeendenEndsTheProgram)
{
    QPointer<TForm1> window;
    EXPECT_EQ(RunProgram([](TForm1& form) { Learner(form).Click("Button3"); }, window), 0);
    EXPECT_TRUE(window.isNull()) << "the window is released when the program ends";
}

TEST(StartUpTest, ClosingTheWindowEndsTheProgram)
{
    QPointer<TForm1> window;
    EXPECT_EQ(RunProgram([](TForm1& form) { form.close(); }, window), 0);
    EXPECT_TRUE(window.isNull());
}

TEST(StartUpTest, WindowStartsReadyForAnExercise)
{
    QPointer<TForm1> window;
    EXPECT_EQ(RunProgram(
                  [](TForm1& form) {
                      const Learner pupil(form);
                      EXPECT_EQ(pupil.Button("Button1")->text(), QStringLiteral("Start"));
                      EXPECT_FALSE(pupil.Button("Button2")->isEnabled());
                      EXPECT_FALSE(pupil.Button("Button5")->isVisible());
                      pupil.Click("Button1");
                      EXPECT_TRUE(pupil.Button("Button2")->isEnabled());
                      pupil.Click("Button3");
                  },
                  window),
              0);
}

// Qt's own options on the command line reach Qt; anything else there is ignored.
TEST(StartUpTest, QtOptionsReachQt)
{
    // No display and no platform from the environment: only the option can bring the window up.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        qunsetenv(variable);
    QString platformName;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QPointer<TForm1> window;
    const int exitCode = RunProgram(
        [&](TForm1& form) {
            platformName = QGuiApplication::platformName();
            direction = QGuiApplication::layoutDirection();
            const Learner pupil(form);
            pupil.Do(QStringLiteral("start"));
            pupil.Do(QStringLiteral("right"));
            EXPECT_EQ(pupil.Field("Edit6")->text(), QStringLiteral("Richtig"));
            pupil.Click("Button3");
        },
        window, {"bruchtrainer", "-platform", "offscreen", "-reverse", "--unbekannt", "aufgaben.txt"});
    qputenv("QT_QPA_PLATFORM", platform);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(platformName, QStringLiteral("offscreen"));
    EXPECT_EQ(direction, Qt::RightToLeft);
}

// The session that scripts/memcheck.sh runs under valgrind: every handler once or more.
TEST(StartUpTest, AScriptedSession)
{
    QPointer<TForm1> window;
    const auto session = [](TForm1& form) {
        const Learner pupil(form);
        const MessageBoxAnswerer answerer;
        for (const char* step : {"start", "right", "start", "wrong", "solution", "start", "refused",
                                 "right", "newround", "wrong", "start", "right"})
            pupil.Do(QString::fromLatin1(step));
        EXPECT_EQ(answerer.Boxes.size(), 1);
        EXPECT_EQ(pupil.Field("Edit7")->text(), QStringLiteral("1"));
        pupil.Click("Button3");
    };
    EXPECT_EQ(RunProgram(session, window), 0);
}

} // namespace
