// Start-up cost: time from launch to the first window on screen, and peak resident memory, of
// the program's splash against a bare Qt Widgets window, run in turns.
//   bench_startup [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

Run launch(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    close(out[1]);
    char line[16] = {};
    const ssize_t got = read(out[0], line, sizeof line - 1); // "shown"
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    if (got <= 0 || std::string(line).rfind("shown", 0) != 0) {
        std::fprintf(stderr, "%s never showed its window\n", program.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(shown - start).count(), usage.ru_maxrss};
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string here = argv[0];
    here = here.substr(0, here.rfind('/') + 1);

    std::vector<double> bareTime, ownTime;
    std::vector<long> bareMemory, ownMemory;
    launch(here + "startup-bare"); // warm the caches for both
    launch(here + "startup-dictionary");
    for (int i = 0; i < rounds; ++i) {
        const Run bare = launch(here + "startup-bare");
        const Run own = launch(here + "startup-dictionary");
        bareTime.push_back(bare.milliseconds);
        ownTime.push_back(own.milliseconds);
        bareMemory.push_back(bare.peakKilobytes);
        ownMemory.push_back(own.peakKilobytes);
    }
    const double bt = median(bareTime), ot = median(ownTime);
    const long bm = median(bareMemory), om = median(ownMemory);
    std::printf("%-24s %10s %14s   (medians of %d runs)\n", "", "to shown", "peak resident",
                rounds);
    std::printf("%-24s %7.1f ms %11ld KiB\n", "bare Qt Widgets window", bt, bm);
    std::printf("%-24s %7.1f ms %11ld KiB\n", "dictionary splash", ot, om);
    std::printf("%-24s %10.3f %14.3f\n", "ratio", ot / bt, double(om) / double(bm));
    return 0;
}
