// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/screencentring.h"

#include "desktop/centredplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace desktop {

ScreenCentring::ScreenCentring(QWidget& window, bool framed)
    : QObject(&window)
    , window_(window)
    , framed_(framed)
    , pending_(framed)
{
    window_.installEventFilter(this);
    centre();
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (pending_ && watched == &window_ &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move))
        centre();
    return false;
}

QMargins ScreenCentring::likelyFrame() const
{
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window != window_.windowHandle() && window->isVisible() &&
            !window->frameMargins().isNull())
            return window->frameMargins();
    }
    return {};
}

void ScreenCentring::centre()
{
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
    if (!frame.isNull())
        pending_ = false;
    else if (framed_)
        frame = likelyFrame(); // a window without a border has no frame to guess
    window_.move(centredTopLeft(window_.size().grownBy(frame), screen->availableGeometry()));
}

} // namespace desktop
