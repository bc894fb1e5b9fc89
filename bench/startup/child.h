// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// A measured program's process. It is forked at once but held before its exec until
// release(), so that its clock starts at the exec and a performance counter can follow it
// from there.
#include "instructioncounter.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

using Clock = std::chrono::steady_clock;

class Child {
public:
    using Setting = std::pair<std::string, std::string>;

    // `settings` are set in, or with an empty value taken out of, the bench's environment.
    Child(const std::vector<std::string>& command, const std::vector<Setting>& settings,
          bool countInstructions);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Lets the program start; returns the moment it did.
    Clock::time_point release();

    pid_t pid() const { return pid_; }
    // Readable once the process has ended.
    int endedFd() const { return pidfd_; }
    // The program's standard output.
    int outputFd() const { return output_; }

    void kill();

    struct Ended {
        int status = 0;
        rusage usage{};
        std::optional<long long> instructions;
    };
    Ended wait();

private:
    pid_t pid_ = -1;
    int gate_ = -1;
    int output_ = -1;
    int pidfd_ = -1;
    std::optional<InstructionCounter> counter_;
    bool reaped_ = false;
};
