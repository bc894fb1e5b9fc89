// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/timer.h"

#include "forms/form.h"

namespace forms {

Timer::Timer(Form& form, QAnyStringView name)
    : QTimer(&form)
{
    setObjectName(name);
    // A coarse timer may fire up to 5 % early, and a form's ticks count out what the user sees
    // (the splash's two seconds): none may come short.
    setTimerType(Qt::PreciseTimer);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        stop();
    else if (!isActive())
        start();
}

} // namespace forms
