#include "application.h"
#include "learner.h"
#include "message_box_answerer.h"
#include "tform1.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Starts the program as its entry does and runs the event loop until it ends by itself.
// whileRunning is what the learner does once the window is up.
int RunProgram(const std::function<void(TForm1&)>& whileRunning, QPointer<TForm1>& window)
{
    static char programName[] = "bruchtrainer";
    Application.Initialize(programName);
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
