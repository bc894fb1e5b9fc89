// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/freshruntime.h"

#include "windows/title.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void FreshRuntime::start()
{
    runtime_ = std::make_unique<forms::Runtime>();
    // Named as the program names it.
    runtime_->setProgramTitle(windows::programTitle);
}

void FreshRuntime::stop()
{
    runtime_.reset();
    // What the last test left queued goes now, not into the next one.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
