// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>

namespace forms {

class Form;

// A timer of a form, ticking every Interval milliseconds through the event loop while it is
// Enabled. It stops when its form unloads.
class Timer : public QTimer {
    Q_OBJECT

public:
    Timer(Form& form, QAnyStringView name);

    bool Enabled() const { return isActive(); }
    // Enabling a running timer leaves its count as it is.
    void setEnabled(bool enabled);
    int Interval() const { return interval(); }
};

} // namespace forms
