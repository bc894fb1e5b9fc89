#pragma once

#include <QTimer>

namespace forms {

class Form;

// A timer of a form, ticking every Interval milliseconds through the event loop while it is
// Enabled. It stops when its form unloads.
class Timer : public QTimer {
    Q_OBJECT

public:
    explicit Timer(Form& form);

    bool Enabled() const { return isActive(); }
    // Enabling a running timer leaves its count as it is.
    void setEnabled(bool enabled);
    int Interval() const { return interval(); }
    void setInterval(int milliseconds) { QTimer::setInterval(milliseconds); }
};

} // namespace forms
