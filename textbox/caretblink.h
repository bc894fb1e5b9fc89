// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace textbox {

// The blinking of a text box's caret, at the platform's cursor flash time; a flash time of 0
// keeps the caret shown. Its timer is its own, a child of the box.
class CaretBlink : public QObject {
public:
    CaretBlink(QObject* box, std::function<void()> repaint);

    // Shows the caret at once and blinks it from now on; stop() hides it.
    void start();
    void stop();
    bool shown() const { return shown_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;
    std::function<void()> repaint_;
    bool shown_ = false;
};

} // namespace textbox
