// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first painted frame, and peak resident memory, of a program against the floor,
// both measured the same way from outside: the time from launch until a known pixel of the window
// shows its painted colour, read from the X server, and the process's own peak resident set.
//
//   startup RUNS PROGRAM X Y RRGGBB FLOOR X Y RRGGBB
//
// X and Y are screen coordinates. The two are launched in turn, alternating which goes first.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Target
{
    const char *program;
    int x, y;
    unsigned long colour;  // 0xRRGGBB
    std::vector<double> millis, peakKiB;
};

unsigned long PixelAt(Display *display, int x, int y)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

double PeakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6);
    return 0;
}

bool Measure(Display *display, Target &target)
{
    if (PixelAt(display, target.x, target.y) == target.colour) {
        std::fprintf(stderr, "the pixel of %s shows before it starts\n", target.program);
        return false;
    }
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(target.program, target.program, static_cast<char *>(nullptr));
        _exit(127);
    }
    bool shown = false;
    while (Clock::now() - start < std::chrono::seconds(20)) {
        if (PixelAt(display, target.x, target.y) == target.colour) {
            shown = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let it settle, so that the peak covers the start-up whole.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const double peak = PeakKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Wait for the window to go, so the next one starts on bare screen.
    while (PixelAt(display, target.x, target.y) == target.colour)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!shown) {
        std::fprintf(stderr, "%s never showed its pixel\n", target.program);
        return false;
    }
    target.millis.push_back(millis);
    target.peakKiB.push_back(peak);
    return true;
}

// The value below which the given share of the values lie (0.5: the median).
double Quantile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const double place = share * double(values.size() - 1);
    const std::size_t below = std::size_t(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (place - double(below)) * (values[above] - values[below]);
}

double Median(const std::vector<double> &values)
{
    return Quantile(values, 0.5);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 10) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM X Y RRGGBB FLOOR X Y RRGGBB\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    Target targets[2] = {
        {argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::strtoul(argv[5], nullptr, 16), {}, {}},
        {argv[6], std::atoi(argv[7]), std::atoi(argv[8]), std::strtoul(argv[9], nullptr, 16), {}, {}},
    };
    for (int run = 0; run < runs; ++run)
        for (int i = 0; i < 2; ++i)
            if (!Measure(display, targets[(run + i) % 2]))
                return 1;
    XCloseDisplay(display);

    const double startProgram = Median(targets[0].millis), startFloor = Median(targets[1].millis);
    const double peakProgram = Median(targets[0].peakKiB), peakFloor = Median(targets[1].peakKiB);
    std::printf("runs each:               %d\n", runs);
    std::printf("start-up, median:        program %.1f ms, floor %.1f ms, ratio %.3f\n", startProgram, startFloor,
                startProgram / startFloor);
    std::printf("peak resident, median:   program %.0f KiB, floor %.0f KiB, ratio %.3f\n", peakProgram, peakFloor,
                peakProgram / peakFloor);
    std::printf("start-up, middle half:   program %.1f to %.1f ms, floor %.1f to %.1f ms\n", Quantile(targets[0].millis, 0.25),
                Quantile(targets[0].millis, 0.75), Quantile(targets[1].millis, 0.25), Quantile(targets[1].millis, 0.75));
    return 0;
}
