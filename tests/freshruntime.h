#pragma once

// What the GUI tests share: a fresh run time for every test function, with nothing of the
// last one left over, and the pixel rectangle that a place in twips comes to.
#include "forms/geometry.h"
#include "forms/runtime.h"

#include <QCoreApplication>
#include <QRect>

#include <memory>

class FreshRuntime {
public:
    void start() { runtime_ = std::make_unique<forms::Runtime>(); }

    void stop()
    {
        runtime_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    forms::Runtime* get() const { return runtime_.get(); }
    forms::Runtime* operator->() const { return runtime_.get(); }

private:
    std::unique_ptr<forms::Runtime> runtime_;
};

inline QRect pixels(const QRect& twips)
{
    return forms::Place{twips.x(), twips.y(), twips.width(), twips.height()}.pixels();
}
