// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The user-space instructions of one run of a program, counted by callgrind: the stand-in
// for the processor's counter on a machine without one. Like that counter's, callgrind's count
// starts at the exec, dynamic loader included, and takes in every thread.
#include "child.h"

#include <optional>
#include <string>
#include <vector>

// Whether valgrind is installed.
bool callgrindAvailable();

// Nothing when the run fails.
std::optional<long long> countUnderCallgrind(const std::string& program,
                                             const std::vector<Child::Setting>& settings);
