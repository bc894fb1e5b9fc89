#include "forms/timer.h"

#include "forms/form.h"

namespace forms {

Timer::Timer(Form& form, QAnyStringView name)
    : QTimer(&form)
{
    setObjectName(name);
    setTimerType(Qt::CoarseTimer);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        stop();
    else if (!isActive())
        start();
}

} // namespace forms
