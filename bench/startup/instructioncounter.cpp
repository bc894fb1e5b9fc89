// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "instructioncounter.h"

#include <cstring>

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int openCounter(pid_t pid)
{
    perf_event_attr attributes;
    std::memset(&attributes, 0, sizeof attributes);
    attributes.size = sizeof attributes;
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    attributes.disabled = 1;
    attributes.enable_on_exec = 1;
    attributes.inherit = 1; // the program's threads
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    return static_cast<int>(
        syscall(SYS_perf_event_open, &attributes, pid, -1, -1, PERF_FLAG_FD_CLOEXEC));
}

} // namespace

InstructionCounter::InstructionCounter(pid_t pid)
    : fd_(openCounter(pid))
{
}

InstructionCounter::~InstructionCounter()
{
    if (fd_ >= 0)
        close(fd_);
}

std::optional<long long> InstructionCounter::read() const
{
    long long count = 0;
    if (fd_ < 0 || ::read(fd_, &count, sizeof count) != sizeof count)
        return std::nullopt;
    return count;
}

bool InstructionCounter::available()
{
    const int fd = openCounter(0);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}
