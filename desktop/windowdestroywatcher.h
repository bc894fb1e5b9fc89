// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <functional>

namespace desktop {

// Notices a window of the program destroyed by another client of the window system (a window
// manager that crashed, `xdotool windowclose`): Qt is not told, and the form would stay loaded
// with no window to show. Only the X11 platform has such a thing.
class WindowDestroyWatcher final : public QAbstractNativeEventFilter {
public:
    explicit WindowDestroyWatcher(std::function<void(WId)> destroyed);
    ~WindowDestroyWatcher() override;
    Q_DISABLE_COPY_MOVE(WindowDestroyWatcher)

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(WId)> destroyed_;
};

} // namespace desktop
