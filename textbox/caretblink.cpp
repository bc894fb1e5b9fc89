// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/caretblink.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

namespace textbox {

CaretBlink::CaretBlink(QObject* box, std::function<void()> repaint)
    : QObject(box)
    , repaint_(std::move(repaint))
{
}

void CaretBlink::start()
{
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // One flash time covers a shown and a hidden phase, so 1000 ms toggles every 500. Starting
    // again restarts the timer, which gives the caret a full shown phase after each call.
    if (flashTime > 0)
        timer_.start(flashTime / 2, this);
    else
        timer_.stop();
    if (!shown_) {
        shown_ = true;
        repaint_();
    }
}

void CaretBlink::stop()
{
    timer_.stop();
    if (shown_) {
        shown_ = false;
        repaint_();
    }
}

void CaretBlink::timerEvent(QTimerEvent* event)
{
    // After stop() the basic timer's id is 0, so no timer event can match it.
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    shown_ = !shown_;
    repaint_();
}

} // namespace textbox
