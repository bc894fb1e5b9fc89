#pragma once

// Reports on standard output the moment a window is first on screen, and ends the process
// there: what the start-up measurement times is launch to first display.
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

class ReportWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            _exit(0); // the same abrupt end for both programs measured
        }
        return false;
    }
};
