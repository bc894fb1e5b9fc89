// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

// Windows ends a session in two steps: it asks every program whether the session may end
// (WM_QUERYENDSESSION, which Qt hands on as the session manager's request to commit data),
// then tells it whether it does (WM_ENDSESSION). Once told it does, the program may be
// terminated at any moment after its answer, and Qt only emits aboutToQuit and asks the event
// loop to quit, which closes no window: the program would end killed, whatever it still shows.

namespace desktop {

// Calls `ended` when Windows says that the session ends, before the program answers, so that
// what the program still shows can go then; a session end that was called off is not
// reported. Elsewhere it watches nothing.
class SessionEndWatcher : public QAbstractNativeEventFilter {
public:
    explicit SessionEndWatcher(std::function<void()> ended);
    ~SessionEndWatcher() override;
    Q_DISABLE_COPY_MOVE(SessionEndWatcher)

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> ended_;
};

} // namespace desktop
