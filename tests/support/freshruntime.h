#pragma once

// A fresh run time for every test function, with nothing of the last one left over.
#include "forms/runtime.h"

#include <memory>

class FreshRuntime {
public:
    void start();
    void stop();

    forms::Runtime* get() const { return runtime_.get(); }
    forms::Runtime* operator->() const { return runtime_.get(); }

private:
    std::unique_ptr<forms::Runtime> runtime_;
};
