#include "forms/form.h"

#include "forms/fonts.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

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
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
    Runtime::instance().formCreated(this);
}

Form::~Form()
{
    if (!unloaded_)
        Runtime::instance().formUnloaded(this);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    client_->setFixedSize(sizeFromTwips(widthTwips, heightTwips));
}

void Form::setBackColor(Color color)
{
    setPaletteColor(*client_, QPalette::Window, color);
}

void Form::setMousePointer(MousePointer pointer)
{
    mousePointer_ = pointer;
    if (pointer == MousePointer::Hourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // Kept in the window, so that the client area sits below it on every desktop.
        menuBar_->setNativeMenuBar(false);
        layout_->setMenuBar(menuBar_);
    }
    return menuBar_;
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

void Form::Show(ShowMode mode)
{
    Runtime& runtime = Runtime::instance();
    if (!loaded_) {
        loaded_ = true;
        Load();
        if (unloaded_)
            return;
    }
    const QPointer<Form> previous = runtime.activeForm();
    const bool firstDisplay = !placed_;
    if (firstDisplay) {
        applyWindowFlags();
        if (mode == ShowMode::Modal)
            setWindowModality(Qt::ApplicationModal);
        placeOnScreen();
        placed_ = true;
    }
    if (isVisible())
        raise(); // a new window comes up on top anyway
    show();
    activateWindow();
    if (firstDisplay)
        focusFirstControl();
    runtime.activate(this);

    if (mode == ShowMode::Modal && !unloaded_) {
        QEventLoop loop;
        connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
        // The form that was active before the dialog is active again.
        if (previous && previous->isLoaded())
            runtime.activate(previous);
    }
}

void Form::Unload()
{
    requestUnload(UnloadMode::Code);
}

bool Form::requestUnload(UnloadMode mode)
{
    if (unloaded_ || unloading_)
        return unloaded_;
    unloading_ = true;
    bool cancel = false;
    QueryUnload(cancel, mode);
    unloading_ = false;
    if (cancel)
        return false;
    finishUnload();
    return true;
}

void Form::finishUnload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    loaded_ = false;
    // A timer must not tick for a form that has gone, even before the form is deleted.
    stopTimers();
    hide();
    Q_EMIT unloaded();
    Runtime::instance().formUnloaded(this);
    deleteLater();
}

void Form::stopTimers()
{
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The window manager's close goes through QueryUnload like every other way of closing.
    event->ignore();
    requestUnload(UnloadMode::ControlMenu);
}

bool Form::event(QEvent* event)
{
    // Coming back from another program is no activation: the program's active form stays the
    // same. Coming to this form from another of the program's forms is one.
    if (event->type() == QEvent::WindowActivate && loaded_ && !unloaded_) {
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            Runtime::instance().activate(this);
    }
    return QWidget::event(event);
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags;
    if (borderStyle_ == BorderStyle::None) {
        flags = (showInTaskbar_ ? Qt::Window : Qt::SplashScreen) | Qt::FramelessWindowHint;
    } else {
        flags = (showInTaskbar_ ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint |
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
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
    if (startUpPosition_ == StartUpPosition::Manual)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace forms
