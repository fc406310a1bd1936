// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "started_process.h"
#include "virtual_screen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The real program on real display servers: an X server that goes away under it, and a Wayland
// compositor. Each server and the program are started by the test and stopped by their ids.
namespace {

const QString Program = QStringLiteral(BRUCHTRAINER_EXE);

// Where the picture lies inside the larger one, pixel for pixel, or an invalid point.
QPoint Find(const QImage& picture, const QImage& screen)
{
    const QImage needle = picture.convertToFormat(QImage::Format_RGB32);
    const QImage haystack = screen.convertToFormat(QImage::Format_RGB32);
    for (int top = 0; top + needle.height() <= haystack.height(); ++top) {
        for (int left = 0; left + needle.width() <= haystack.width(); ++left) {
            bool same = true;
            for (int y = 0; y < needle.height() && same; ++y) {
                const auto* wanted = reinterpret_cast<const QRgb*>(needle.constScanLine(y));
                const auto* seen = reinterpret_cast<const QRgb*>(haystack.constScanLine(top + y)) + left;
                same = std::equal(wanted, wanted + needle.width(), seen);
            }
            if (same)
                return {left, top};
        }
    }
    return {-1, -1};
}

TEST(DesktopTest, LosingTheDisplayEndsTheProgramWithStatusOne)
{
    VirtualScreen screen;
    ASSERT_FALSE(screen.Display.isEmpty());
    StartedProcess program(Program, {}, screen.Environment());
    ASSERT_FALSE(WaitForWindow(screen.Environment(), QStringLiteral("Übungsprogramm"), Deadline).isEmpty())
        << "the window appears";

    screen.Server.Kill();

    ASSERT_TRUE(program.Ended(Deadline)) << "the program ends";
    EXPECT_EQ(program.Process.exitStatus(), QProcess::NormalExit) << "no crash: " << program.Process.readAll().toStdString();
    EXPECT_EQ(program.Process.exitCode(), 1);
}

TEST(DesktopTest, RunsNativelyOnWayland)
{
    // The compositor and its clients meet in the test's runtime folder.
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    const QString socket = QStringLiteral("bruchtrainer-test");
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    // --debug offers the screenshot protocol that weston-screenshooter uses.
    StartedProcess compositor(QStringLiteral(WESTON),
                              {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                               QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                               QStringLiteral("--socket=") + socket, QStringLiteral("--debug")},
                              environment);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(runtime.filePath(socket)); }, Deadline))
        << qPrintable(compositor.Process.readAll());

    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    QProcessEnvironment wayland = environment;
    wayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    StartedProcess program(Program, {}, wayland);

    // Screenshots until one shows the designed window, drawn by the program itself.
    const QImage window(QStringLiteral(WINDOW_REFERENCE));
    ASSERT_FALSE(window.isNull());
    QTemporaryDir shots;
    const auto windowOnScreen = [&] {
        StartedProcess shooter(QStringLiteral(WESTON_SCREENSHOOTER), {}, environment, shots.path());
        shooter.Ended(Deadline);
        const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*.png")});
        for (const QString& file : files) {
            const QImage screen(QDir(shots.path()).filePath(file));
            QFile::remove(QDir(shots.path()).filePath(file));
            if (!screen.isNull() && Find(window, screen).x() >= 0)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(windowOnScreen, Deadline)) << "the designed window shows";
    EXPECT_EQ(program.Process.state(), QProcess::Running);
    EXPECT_EQ(program.Process.readAll(), QByteArray()) << "the program says nothing: no warning";
}

} // namespace
