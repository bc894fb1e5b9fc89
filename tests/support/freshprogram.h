// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The program's windows on a fresh run time for every test function, each window born where
// the program has it born.
#include "support/freshruntime.h"
#include "windows/program.h"

#include <memory>

class FreshProgram : public FreshRuntime {
public:
    void start()
    {
        FreshRuntime::start();
        program_ = std::make_unique<windows::Program>(*get());
    }

    void stop()
    {
        program_.reset();
        FreshRuntime::stop();
    }

    windows::Program& program() const { return *program_; }

private:
    std::unique_ptr<windows::Program> program_;
};
