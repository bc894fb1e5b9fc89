// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/firstframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace desktop {
namespace {

// Watches the window's native window for its first Expose. A widget window paints its frame
// and hands it to the window system while it handles that event, so a call queued from here
// runs after the frame.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> action)
        : QObject(&window)
        , window_(window)
        , action_(std::move(action))
    {
        window_.installEventFilter(this);
        watchNativeWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_) {
            // The native window exists by the time the widget is shown, before it is mapped.
            if (event->type() == QEvent::Show)
                watchNativeWindow();
        } else if (watched == native_ && event->type() == QEvent::Expose && native_->isExposed()) {
            native_->removeEventFilter(this);
            window_.removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> action = std::move(action_);
                    const QPointer<QWidget> window = &window_;
                    deleteLater();
                    // The frame may still wait in the connection's buffer, behind which the
                    // action's own requests would hold it: it goes out, and is drawn, first.
                    // That handles the events queued meanwhile, and the window may go there.
                    QGuiApplication::sync();
                    if (window)
                        action();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void watchNativeWindow()
    {
        QWindow* native = window_.windowHandle();
        if (!native || native == native_)
            return;
        if (native_)
            native_->removeEventFilter(this);
        native_ = native;
        native_->installEventFilter(this);
    }

    QWidget& window_;
    QPointer<QWindow> native_;
    std::function<void()> action_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> action)
{
    new FirstFrameWatch(window, std::move(action));
}

} // namespace desktop
