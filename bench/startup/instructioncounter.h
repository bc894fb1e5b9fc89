// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The user-space instructions a process executes, from its exec on, its threads included,
// counted by the processor through perf_event_open.
#include <optional>

#include <sys/types.h>

class InstructionCounter {
public:
    // For a child held before its exec; the exec starts the count.
    explicit InstructionCounter(pid_t pid);
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    // Nothing when the machine has no such counter (many virtual machines).
    std::optional<long long> read() const;

    // Whether this machine counts instructions for a process of the bench's user.
    static bool available();

private:
    int fd_ = -1;
};
