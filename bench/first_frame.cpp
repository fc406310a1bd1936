// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Starts a program on the X display and reports, once its window has settled:
//   first_frame_ms  time from the start of the process to the first frame on the screen that
//                   equals the settled window (the screen's top-left corner is polled every
//                   couple of milliseconds; the window must sit there, as on a bare X server)
//   peak_kib        the process's peak resident memory (VmHWM)
//   libraries       the number of shared libraries mapped into the process
//
// Usage: first_frame WIDTH HEIGHT PROGRAM [ARGUMENTS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto PollPause = std::chrono::milliseconds(2);
constexpr auto QuietToSettle = std::chrono::milliseconds(700);
constexpr auto GiveUpAfter = std::chrono::seconds(10);

// The screen's top-left corner, read through shared memory so that each look costs the X server
// no more than a copy and disturbs the program under test as little as possible.
class ScreenCorner {
public:
    ScreenCorner(Display* display, unsigned width, unsigned height) : Shown(display)
    {
        const int screen = DefaultScreen(display);
        Image = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                                ZPixmap, nullptr, &Segment, width, height);
        Segment.shmid = shmget(IPC_PRIVATE, std::size_t(Image->bytes_per_line) * height, IPC_CREAT | 0600);
        Segment.shmaddr = Image->data = static_cast<char*>(shmat(Segment.shmid, nullptr, 0));
        Segment.readOnly = False;
        XShmAttach(display, &Segment);
        shmctl(Segment.shmid, IPC_RMID, nullptr);
    }

    ~ScreenCorner()
    {
        XShmDetach(Shown, &Segment);
        XDestroyImage(Image);
        shmdt(Segment.shmaddr);
    }

    std::uint64_t Hash()
    {
        XShmGetImage(Shown, DefaultRootWindow(Shown), Image, 0, 0, AllPlanes);
        std::uint64_t hash = 1469598103934665603u; // FNV-1a
        const auto* bytes = reinterpret_cast<const unsigned char*>(Image->data);
        for (long i = 0, size = long(Image->bytes_per_line) * Image->height; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211u;
        return hash;
    }

private:
    Display* Shown;
    XShmSegmentInfo Segment{};
    XImage* Image;
};

long PeakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

std::size_t SharedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path == std::string::npos)
            continue;
        const std::string file = line.substr(path);
        const auto so = file.find(".so");
        if (so != std::string::npos && (so + 3 == file.size() || file[so + 3] == '.'))
            libraries.insert(file);
    }
    return libraries.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const auto width = static_cast<unsigned>(std::atoi(argv[1]));
    const auto height = static_cast<unsigned>(std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: no X display\n");
        return 2;
    }

    ScreenCorner corner(display, width, height);
    std::vector<std::pair<Clock::time_point, std::uint64_t>> frames{{Clock::now(), corner.Hash()}};
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    while (Clock::now() - frames.back().first < QuietToSettle && Clock::now() - start < GiveUpAfter) {
        std::this_thread::sleep_for(PollPause);
        const std::uint64_t hash = corner.Hash();
        if (hash != frames.back().second)
            frames.emplace_back(Clock::now(), hash);
    }
    const long peak = PeakKib(pid);
    const std::size_t libraries = SharedLibraries(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);

    if (frames.size() < 2) {
        std::fprintf(stderr, "first_frame: the screen never changed\n");
        return 1;
    }
    const std::uint64_t settled = frames.back().second;
    Clock::time_point first = frames.back().first;
    for (auto frame = frames.begin() + 1; frame != frames.end(); ++frame) {
        if (frame->second == settled) {
            first = frame->first;
            break;
        }
    }
    std::printf("first_frame_ms=%.1f peak_kib=%ld libraries=%zu\n",
                std::chrono::duration<double, std::milli>(first - start).count(), peak, libraries);
    return 0;
}
