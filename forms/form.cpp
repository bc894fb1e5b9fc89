// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include "desktop/firstframe.h"
#include "desktop/menubarkey.h"
#include "desktop/modaldialogs.h"
#include "desktop/motifhints.h"
#include "desktop/screencentring.h"
#include "desktop/taskbarbutton.h"
#include "look/fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <exception>
#include <utility>

namespace forms {

Form::Form()
    : layout_(new QVBoxLayout(this))
    , client_(new QWidget(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The client area keeps its design size; the window is that plus its menu bar.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    layout_->addWidget(client_);
    client_->setAutoFillBackground(true);
    // The controls are laid out for the classic 8-point face; a larger desktop font would not
    // fit their boxes.
    setFont(look::makeFont(QStringLiteral("MS Sans Serif"), 8.25));
}

Form::~Form() = default;

bool Form::isLoaded() const
{
    return state_ == FormState::Loading || state_ == FormState::Shown ||
           state_ == FormState::QueryingUnload;
}

void Form::setCaption(const QString& caption)
{
    caption_ = caption;
    updateWindowTitle();
}

void Form::setBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    updateWindowTitle();
}

void Form::setProgramTitle(const QString& title)
{
    programTitle_ = title;
    updateWindowTitle();
}

void Form::updateWindowTitle()
{
    setWindowTitle(borderStyle_ == BorderStyle::None ? programTitle_ : caption_);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    client_->setFixedSize(look::sizeFromTwips(widthTwips, heightTwips));
}

void Form::setBackColor(look::Color color)
{
    look::setPaletteColor(*client_, QPalette::Window, color);
}

void Form::setIcon(const QIcon& icon)
{
    if (borderStyle_ == BorderStyle::None && !framed_)
        pendingIcon_ = icon;
    else
        setWindowIcon(icon);
}

void Form::setMousePointer(MousePointer pointer)
{
    if (framed_)
        applyMousePointer(pointer);
    else
        pendingPointer_ = pointer;
}

void Form::firstFrameDrawn()
{
    framed_ = true;
    if (!pendingIcon_.isNull())
        setWindowIcon(std::exchange(pendingIcon_, {}));
    if (pendingPointer_)
        applyMousePointer(*std::exchange(pendingPointer_, std::nullopt));
}

void Form::applyMousePointer(MousePointer pointer)
{
    switch (pointer) {
    case MousePointer::Hourglass:
        setCursor(Qt::WaitCursor);
        break;
    }
}

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // Kept in the window, so that the client area sits below it on every desktop.
        menuBar_->setNativeMenuBar(false);
        layout_->setMenuBar(menuBar_);
        desktop::addMenuBarKey(*menuBar_);
    }
    return menuBar_;
}

void Form::stackFrontToBack(std::initializer_list<QWidget*> controls)
{
    // Each one lowered goes beneath all before it, so the first given ends in front.
    for (QWidget* control : controls)
        control->lower();
}

void Form::setTabOrder(std::initializer_list<QWidget*> controls)
{
    tabOrder_.assign(controls);
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void Form::focusFirstControl()
{
    for (QWidget* control : tabOrder_) {
        if (control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::runHandler(const std::function<void()>& handler)
{
    if (halted_)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        Q_EMIT failed(QString::fromStdString(error.what()));
    }
}

void Form::Show(ShowMode mode)
{
    if (state_ == FormState::Unloaded || halted_)
        return;
    if (state_ == FormState::NotLoaded) {
        state_ = FormState::Loading;
        Q_EMIT loaded();
        runHandler([this] { Load(); });
        if (state_ != FormState::Loading)
            return; // Load unloaded the form, or the program failed in it
    }
    const bool first = state_ == FormState::Loading;
    if (first)
        firstDisplay(mode);
    const bool modal = mode == ShowMode::Modal;
    if (modal)
        Q_EMIT modalStarted(); // before this form becomes the active one
    if (isVisible())
        raise(); // a new window comes up on top anyway
    show();
    activateWindow();
    if (first)
        focusFirstControl();
    // A window comes up over the others, without a window manager over a dialog that blocks
    // it too: the dialog comes forward again.
    if (desktop::blockedByModal(*this))
        desktop::bringModalForward();
    Q_EMIT shown();

    if (modal) {
        if (state_ != FormState::Unloaded) {
            QEventLoop loop;
            connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::DialogExec);
        }
        Q_EMIT modalFinished();
    }
}

void Form::firstDisplay(ShowMode mode)
{
    applyWindowFlags(mode);
    if (mode == ShowMode::Modal)
        setWindowModality(Qt::ApplicationModal);
    placeOnScreen();
    // Created where it is placed: a window manager may take the place a window is created at
    // for the one it asks for.
    if (borderStyle_ == BorderStyle::None) {
        create();
        desktop::declareBorderless(*windowHandle());
    }
    desktop::afterFirstFrame(*this, [this] { firstFrameDrawn(); });
    state_ = FormState::Shown;
}

void Form::Unload()
{
    requestUnload(UnloadMode::Code);
}

bool Form::requestUnload(UnloadMode mode)
{
    switch (state_) {
    case FormState::Unloaded:
        return true;
    case FormState::QueryingUnload:
        return false; // already being asked
    case FormState::NotLoaded:
        finishUnload(); // nothing to ask a form that never loaded
        return true;
    case FormState::Loading:
    case FormState::Shown:
        break;
    }
    const FormState before = state_;
    state_ = FormState::QueryingUnload;
    bool cancel = false;
    runHandler([&] { QueryUnload(cancel, mode); });
    if (state_ != FormState::QueryingUnload)
        return state_ == FormState::Unloaded;
    if (cancel && !halted_) {
        state_ = before;
        return false;
    }
    finishUnload();
    return true;
}

void Form::finishUnload()
{
    state_ = FormState::Unloaded;
    // A timer must not tick for a form that has gone, even before the form is deleted.
    stopTimers();
    hide();
    Q_EMIT unloaded();
}

void Form::windowDestroyed()
{
    // There is no window left to keep: a cancel cannot hold the form.
    if (!requestUnload(UnloadMode::ControlMenu) && isLoaded())
        finishUnload();
}

void Form::activate()
{
    if (isLoaded()) {
        runHandler([this] { Activate(); });
        Q_EMIT activated();
    }
}

void Form::halt()
{
    halted_ = true;
    stopTimers();
}

void Form::stopTimers()
{
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
}

void Form::setTransientParent(Form& parent)
{
    create(); // the window, to carry the hint from its first mapping on
    windowHandle()->setTransientParent(parent.windowHandle());
    if (showInTaskbar_)
        desktop::keepTaskbarButton(*windowHandle());
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing goes through QueryUnload like every other way of unloading, never by Qt itself.
    event->ignore();
    // A window waits behind an open dialog: the close box of the one behind cannot take the
    // dialog's place, whatever the window system lets through. The dialog comes forward.
    if (desktop::blockedByModal(*this)) {
        desktop::bringModalForward();
        QApplication::beep();
        return;
    }
    requestUnload(UnloadMode::ControlMenu);
}

bool Form::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The user came back to this window, from another program or another of the
        // program's windows; which of the two is for whoever keeps the program's forms.
        // Behind an open dialog, the dialog takes the activation: a window system that
        // focuses this window (a click on it, say) would otherwise leave it above the
        // dialog, taking no input. The dialog comes forward only once Qt has handled this
        // activation: on Wayland Qt's handling asks the compositor to activate this window once
        // more, which would undo it.
        if (desktop::blockedByModal(*this))
            QMetaObject::invokeMethod(
                this, [] { desktop::raiseModalOnScreen(); }, Qt::QueuedConnection);
        else if (state_ == FormState::Shown)
            Q_EMIT windowActivated();
        break;
    case QEvent::WindowStateChange:
        if (state_ == FormState::Shown)
            QMetaObject::invokeMethod(
                this, [this] { desktop::keepDialogInView(*this); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Form::applyWindowFlags(ShowMode mode)
{
    Qt::WindowFlags flags;
    if (borderStyle_ == BorderStyle::None) {
        flags = (showInTaskbar_ ? Qt::Window : Qt::SplashScreen) | Qt::FramelessWindowHint;
    } else {
        // A modal form is a dialog to the window system, which window managers keep above
        // the window it belongs to.
        const Qt::WindowType type = !showInTaskbar_           ? Qt::Tool
                                    : mode == ShowMode::Modal ? Qt::Dialog
                                                              : Qt::Window;
        // Of a fixed size, it has no sizing border either (on Windows).
        flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        if (maxButton_)
            flags |= Qt::WindowMaximizeButtonHint;
        if (minButton_)
            flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
}

void Form::placeOnScreen()
{
    layout_->activate();
    adjustSize();
    if (startUpPosition_ != StartUpPosition::Manual)
        new desktop::ScreenCentring(*this, borderStyle_ != BorderStyle::None);
}

} // namespace forms
