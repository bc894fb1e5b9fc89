// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

// Qt places a new window where the window system likes, and on X11 a window's position is its
// frame's, which the window manager draws and which is known only once the window has been
// framed: a window centred as it comes up, with no frame yet, comes to rest off centre.

namespace desktop {

// Centres a top-level window on its screen now, and again whenever the window is exposed or
// moved until its own frame is known. Until then, a framed window is centred with the frame of
// another framed window of the program, so that it seldom moves once its own is there; a
// window the window manager leaves unframed is centred as it is. A child of the window.
class ScreenCentring : public QObject {
public:
    ScreenCentring(QWidget& window, bool framed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    QMargins likelyFrame() const;

    QWidget& window_;
    bool framed_;
    bool pending_;
};

} // namespace desktop
