// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// A fresh run time for every test function, with nothing of the last one left over.
#include "forms/runtime.h"

#include <memory>
#include <utility>

class FreshRuntime {
public:
    void start();
    void stop();

    // A new form of the test's, handed to the run time as the program hands it its windows.
    template <class F, class... Arguments> F& make(Arguments&&... arguments)
    {
        return runtime_->adopt(std::make_unique<F>(std::forward<Arguments>(arguments)...));
    }

    forms::Runtime* get() const { return runtime_.get(); }
    forms::Runtime* operator->() const { return runtime_.get(); }

private:
    std::unique_ptr<forms::Runtime> runtime_;
};

// Runs an event loop for a while, as the program's does between events: where unloaded
// forms are deleted. Test code itself runs outside any loop.
void runEventLoop(int milliseconds = 10);
