// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// Start-up cost of the program's splash against a bare Qt Widgets window, launched in turns:
//   first pixels   launch to the first pixels of the window drawn by the X server (DAMAGE),
//                  with the CPU time, peak resident memory (wait4) and user-space
//                  instructions (the processor's counter, else callgrind) to that point
//   first Expose   launch to the first Expose offscreen, before anything is painted
// then the program's whole start: the splash drawn, its hourglass, how long it is on screen,
// and the dictionary window drawn.
//   bench_startup [rounds]
// Without DISPLAY it starts an Xvfb of its own, with openbox when that is installed.
#include "callgrind.h"
#include "child.h"
#include "instructioncounter.h"
#include "privatedisplay.h"
#include "screenwatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

struct Sample {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    long peakKilobytes = 0;
    std::optional<long long> instructions;
};

// The program's whole start, in milliseconds from launch unless said otherwise.
struct WholeStart {
    double splashDrawn = 0;
    std::optional<double> hourglass; // after the splash's first pixels
    double splashOnScreen = 0;       // first pixels to unmapped
    double dictionaryDrawn = 0;
};

// Ends the bench; what it started goes with it.
[[noreturn]] void fatal(const std::string& message)
{
    throw std::runtime_error(message);
}

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double cpuMilliseconds(const rusage& usage)
{
    const auto ms = [](const timeval& t) {
        return t.tv_sec * 1e3 + t.tv_usec / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

void expectEnd(const Child::Ended& ended, int fd, const std::string& program, const char* end)
{
    const std::string said = readAll(fd);
    if (!WIFEXITED(ended.status) || WEXITSTATUS(ended.status) != 0 || said.rfind(end, 0) != 0)
        fatal(program + " did not reach its end point (" + end + ")");
}

const std::vector<Child::Setting> drawnOnX = {{"QT_QPA_PLATFORM", "xcb"}, {"STARTUP_END", "drawn"}};

// Launch to the first pixels of the program's window, as the X server reports them.
Sample firstPixels(ScreenWatch& screen, const std::string& program, bool countInstructions)
{
    Child child({program}, drawnOnX, countInstructions);
    screen.follow(child.pid());
    const auto start = child.release();
    if (!screen.watchUntil(child.endedFd(), start + 30s))
        fatal(program + " took more than 30 s to draw its window");
    const Child::Ended ended = child.wait();
    screen.catchUp();
    expectEnd(ended, child.outputFd(), program, "drawn");
    if (screen.windows().empty())
        fatal(program + " ended without the X server seeing its window drawn");
    return {milliseconds(screen.windows().front().drawn - start), cpuMilliseconds(ended.usage),
            ended.usage.ru_maxrss, ended.instructions};
}

// Launch to the first Expose offscreen, where nothing reaches a screen.
double firstExpose(const std::string& program)
{
    Child child({program}, {{"QT_QPA_PLATFORM", "offscreen"}, {"STARTUP_END", "exposed"}}, false);
    const auto start = child.release();
    char first = 0;
    const bool said = read(child.outputFd(), &first, 1) == 1;
    const auto exposed = Clock::now();
    const Child::Ended ended = child.wait();
    if (!said || first != 'e' || !WIFEXITED(ended.status) || WEXITSTATUS(ended.status) != 0)
        fatal(program + " did not reach its first Expose");
    return milliseconds(exposed - start);
}

WholeStart wholeStart(ScreenWatch& screen, const std::string& program)
{
    Child child({program}, {{"QT_QPA_PLATFORM", "xcb"}, {"STARTUP_END", ""}}, false);
    screen.follow(child.pid());
    const auto start = child.release();
    const auto handedOver = [&] {
        const auto& windows = screen.windows();
        return windows.size() >= 2 && windows.front().hidden.has_value();
    };
    // Ending on its own before the dictionary window is up is as wrong as never getting there.
    if (!screen.watchUntil(child.endedFd(), start + 30s, handedOver) || !handedOver())
        fatal(program + " did not hand over from the splash to the dictionary window");
    // Time for the pointer to take the dictionary window's shape.
    screen.watchUntil(child.endedFd(), Clock::now() + 100ms);
    child.kill();
    child.wait();
    const auto& splash = screen.windows().front();
    WholeStart times;
    times.splashDrawn = milliseconds(splash.drawn - start);
    times.splashOnScreen = milliseconds(*splash.hidden - splash.drawn);
    times.dictionaryDrawn = milliseconds(screen.windows()[1].drawn - start);
    // The pointer sits where the windows come up. Its hourglass is the first shape it takes that
    // is neither what it showed before the launch nor what it shows over the dictionary window.
    const auto& changes = screen.pointerChanges();
    const std::size_t overDictionary = changes.empty() ? 0 : changes.back().image;
    for (const auto& change : changes) {
        if (change.image != screen.pointerAtStart() && change.image != overDictionary) {
            times.hourglass = milliseconds(change.at - splash.drawn);
            break;
        }
    }
    return times;
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class T, class F> auto medianOf(const std::vector<T>& samples, F field)
{
    std::vector<decltype(field(samples.front()))> values;
    for (const T& sample : samples)
        values.push_back(field(sample));
    return median(values);
}

std::optional<double> medianInstructions(const std::vector<Sample>& samples)
{
    std::vector<double> values;
    for (const Sample& sample : samples) {
        if (!sample.instructions)
            return std::nullopt;
        values.push_back(static_cast<double>(*sample.instructions));
    }
    return median(values);
}

std::string instructionsText(std::optional<double> count)
{
    char text[32] = "n/a";
    if (count)
        std::snprintf(text, sizeof text, "%.1f M", *count / 1e6);
    return text;
}

// Qt warns on every launch where the desktop's runtime directory is missing, as it is in a
// bare session; a desktop always has one. Where there is none, the bench makes one for its
// time.
struct RuntimeDirectory {
    std::string made;

    RuntimeDirectory()
    {
        char directory[] = "/tmp/bench_startup.runtime.XXXXXX";
        if (std::getenv("XDG_RUNTIME_DIR") || !mkdtemp(directory))
            return;
        made = directory;
        setenv("XDG_RUNTIME_DIR", directory, 1);
    }
    ~RuntimeDirectory()
    {
        if (!made.empty())
            rmdir(made.c_str());
    }
};

int bench(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::string here = argv[0];
    here = here.substr(0, here.rfind('/') + 1);
    const std::string bare = here + "startup-bare";
    const std::string own = here + "startup-dictionary";
    const RuntimeDirectory runtimeDirectory;

    std::unique_ptr<PrivateDisplay> privateDisplay;
    std::string displayName = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (displayName.empty()) {
        privateDisplay = PrivateDisplay::start();
        if (!privateDisplay)
            fatal("no DISPLAY, and Xvfb would not start (apt-get install xvfb)");
        displayName = privateDisplay->description();
    }
    std::optional<ScreenWatch> screen = ScreenWatch::open();
    if (!screen)
        fatal("no X display to open, or one without the DAMAGE and XFIXES extensions");
    screen->centrePointer();

    const bool counter = InstructionCounter::available();
    std::vector<Sample> bareDrawn, ownDrawn;
    std::vector<double> bareExposed, ownExposed;
    firstPixels(*screen, bare, false); // warm the caches for both
    firstPixels(*screen, own, false);
    firstExpose(bare);
    firstExpose(own);
    for (int i = 0; i < rounds; ++i) {
        bareDrawn.push_back(firstPixels(*screen, bare, counter));
        ownDrawn.push_back(firstPixels(*screen, own, counter));
        bareExposed.push_back(firstExpose(bare));
        ownExposed.push_back(firstExpose(own));
    }

    std::optional<double> bareInstructions = medianInstructions(bareDrawn);
    std::optional<double> ownInstructions = medianInstructions(ownDrawn);
    std::string counted = counter ? "processor counter" : "";
    if (!counter && callgrindAvailable()) {
        // A count varies little from run to run; three make a median.
        std::vector<double> bareCounts, ownCounts;
        for (int i = 0; i < 3; ++i) {
            const auto b = countUnderCallgrind(bare, drawnOnX);
            const auto o = countUnderCallgrind(own, drawnOnX);
            if (!b || !o)
                break;
            bareCounts.push_back(static_cast<double>(*b));
            ownCounts.push_back(static_cast<double>(*o));
        }
        if (bareCounts.size() == 3) {
            bareInstructions = median(bareCounts);
            ownInstructions = median(ownCounts);
            counted = "callgrind, medians of 3 runs";
        } else {
            counted = "no counter on this machine, and the programs failed under callgrind";
        }
    }

    std::vector<WholeStart> whole;
    for (int i = 0; i < rounds; ++i)
        whole.push_back(wholeStart(*screen, own));

    const auto time = [](const Sample& s) {
        return s.milliseconds;
    };
    const auto cpu = [](const Sample& s) {
        return s.cpuMilliseconds;
    };
    const auto memory = [](const Sample& s) {
        return s.peakKilobytes;
    };
    const double bt = medianOf(bareDrawn, time), ot = medianOf(ownDrawn, time);
    const double bc = medianOf(bareDrawn, cpu), oc = medianOf(ownDrawn, cpu);
    const long bm = medianOf(bareDrawn, memory), om = medianOf(ownDrawn, memory);
    const double be = median(bareExposed), oe = median(ownExposed);

    std::printf("Start-up on %s, medians of %d launches of each in turns\n", displayName.c_str(),
                rounds);
    std::printf("%-24s %12s %9s %14s %13s %13s\n", "", "first pixels", "CPU", "peak resident",
                "instructions", "first Expose");
    std::printf("%-24s %12s %9s %14s %13s %13s\n", "", "(X server)", "", "", "(user space)",
                "(offscreen)");
    const auto row = [](const char* name, double t, double c, long m, std::optional<double> n,
                        double e) {
        std::printf("%-24s %9.1f ms %6.1f ms %10ld KiB %13s %10.1f ms\n", name, t, c, m,
                    instructionsText(n).c_str(), e);
    };
    row("bare Qt Widgets window", bt, bc, bm, bareInstructions, be);
    row("dictionary splash", ot, oc, om, ownInstructions, oe);
    char instructionRatio[16] = "n/a";
    if (bareInstructions && ownInstructions)
        std::snprintf(instructionRatio, sizeof instructionRatio, "%.3f",
                      *ownInstructions / *bareInstructions);
    std::printf("%-24s %12.3f %9.3f %14.3f %13s %13.3f\n", "ratio", ot / bt, oc / bc,
                double(om) / double(bm), instructionRatio, oe / be);
    std::printf("instructions: %s\n\n",
                counted.empty() ? "no counter on this machine, and no valgrind" : counted.c_str());

    const double splashDrawn = medianOf(whole, [](const WholeStart& w) { return w.splashDrawn; });
    const double onScreen = medianOf(whole, [](const WholeStart& w) { return w.splashOnScreen; });
    const double dictionary =
        medianOf(whole, [](const WholeStart& w) { return w.dictionaryDrawn; });
    std::vector<double> hourglass;
    for (const WholeStart& w : whole) {
        if (w.hourglass)
            hourglass.push_back(*w.hourglass);
    }
    std::printf("The program's whole start, medians of %d runs\n", rounds);
    std::printf("  splash's first pixels             %8.1f ms after launch\n", splashDrawn);
    if (hourglass.empty())
        std::printf("  hourglass over the splash         never seen\n");
    else
        std::printf("  hourglass over the splash         %+8.1f ms from its first pixels "
                    "(%zu of %d runs)\n",
                    median(hourglass), hourglass.size(), rounds);
    std::printf("  splash on screen                  %8.1f ms\n", onScreen);
    std::printf("  dictionary window's first pixels  %8.1f ms after launch; less the splash's "
                "designed 2000 ms: %.1f ms\n",
                dictionary, dictionary - 2000);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        return bench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
}
