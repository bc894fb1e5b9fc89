// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "callgrind.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string valgrindPath()
{
    const char* path = std::getenv("PATH");
    std::istringstream directories(path ? path : "/usr/bin");
    std::string directory;
    while (std::getline(directories, directory, ':')) {
        const std::string candidate = directory + "/valgrind";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// The total of a callgrind profile: its "summary:" line (older versions write "totals:").
std::optional<long long> total(const std::string& profile)
{
    std::ifstream in(profile);
    std::string line;
    std::optional<long long> found;
    while (std::getline(in, line)) {
        for (const char* key : {"summary: ", "totals: "}) {
            if (line.rfind(key, 0) == 0)
                found = std::stoll(line.substr(std::string(key).size()));
        }
    }
    return found;
}

} // namespace

bool callgrindAvailable()
{
    return !valgrindPath().empty();
}

std::optional<long long> countUnderCallgrind(const std::string& program,
                                             const std::vector<Child::Setting>& settings)
{
    char profile[] = "/tmp/bench_startup.callgrind.XXXXXX";
    const int fd = mkstemp(profile);
    if (fd < 0)
        return std::nullopt;
    close(fd);
    Child child({valgrindPath(), "--tool=callgrind", "--quiet",
                 std::string("--callgrind-out-file=") + profile, program},
                settings, false);
    child.release();
    const Child::Ended ended = child.wait();
    std::optional<long long> count;
    if (WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        count = total(profile);
    unlink(profile);
    return count;
}
