// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/color.h"
#include "look/geometry.h"

#include <QIcon>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QMenuBar;
class QVBoxLayout;

namespace forms {

enum class BorderStyle {
    None = 0,        // no border, title bar or control box
    FixedSingle = 1, // a title bar with the window menu and the close box; not resizable
};

enum class StartUpPosition {
    Manual = 0,
    CenterOwner = 1, // without an owner, as every window of the program is shown: the screen
    CenterScreen = 2,
};

// The pointers a form sets at run time; at design every form has the default one.
enum class MousePointer {
    Hourglass = 11,
};

enum class ShowMode {
    Modeless = 0,
    Modal = 1,
};

// Why a form is asked to unload.
enum class UnloadMode {
    ControlMenu = 0, // the close box, the window menu, the keyboard's close command
    Code = 1,        // Unload() called by the program
    AppWindows = 2,  // the desktop session is ending
};

// Where a form is in its life. A form goes through them in this order, once each, apart from
// QueryingUnload, which returns to Shown when QueryUnload cancels.
enum class FormState {
    NotLoaded,      // built, Load not raised yet
    Loading,        // its Load is running
    Shown,          // loaded and on screen
    QueryingUnload, // its QueryUnload is running
    Unloaded,       // gone; the object is deleted by whoever owns it
};

// A top-level window of the program. A subclass builds its controls in its constructor, as
// laid out at design time, and handles the form's events by overriding Load, Activate and
// QueryUnload; its controls' events reach its handlers through handle(). The first Show loads
// the form; Unload hides it and stops its timers, and the form announces each step of its
// life, so that whoever keeps the program's forms can follow them.
class Form : public QWidget {
    Q_OBJECT

public:
    Form();
    ~Form() override;

    // Loads the form when it is not loaded yet (raising Load) and shows it. Modal: the other
    // forms take no input and the call returns when this form has unloaded.
    void Show(ShowMode mode = ShowMode::Modeless);

    // Raises QueryUnload; unless that cancels, the form goes. Safe inside the form's own
    // handlers: the object is not deleted here.
    void Unload();

    // Asks the form to unload for `mode`, as closing it by hand does for ControlMenu. Returns
    // whether it went.
    bool requestUnload(UnloadMode mode);

    // The window system has destroyed the form's window behind Qt's back: the form unloads as
    // when it is closed, and goes whatever QueryUnload answers.
    void windowDestroyed();

    // Raises Activate: the form has become the program's active form.
    void activate();

    // The program has failed: the form's timers stop, and none of its handlers runs any more.
    void halt();

    // The form this one belongs to while it is up, as a dialog belongs to the window it was
    // opened from: window managers keep it above that one, and minimise and restore the two
    // together. Set before the form is first shown.
    void setTransientParent(Form& parent);

    FormState state() const { return state_; }
    // From the start of Load to the unload.
    bool isLoaded() const;

    // Design-time properties. The caption is the form's own: the window system, its task
    // switchers and screen readers are shown it where a title bar shows it, and the program's
    // title for a window without one, whose caption nobody is meant to see.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setBorderStyle(BorderStyle style);
    void setMaxButton(bool present) { maxButton_ = present; }
    void setMinButton(bool present) { minButton_ = present; }
    void setShowInTaskbar(bool shown) { showInTaskbar_ = shown; }
    void setClientSize(int widthTwips, int heightTwips);
    void setStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }
    void setBackColor(look::Color color);
    void setIcon(const QIcon& icon);

    // The program's name, the window title of a form without a title bar.
    void setProgramTitle(const QString& title);

    // Run-time properties. The pointer, and the icon of a window without a title bar to show
    // it in, wait for the window's first frame: loading them is a good part of what comes
    // before it, and the frame needs neither.
    void setMousePointer(MousePointer pointer);

    // The focus order of the form's windowed controls, from the one that takes the focus when
    // the form is first shown. Hidden controls are passed over.
    void setTabOrder(std::initializer_list<QWidget*> controls);

    // Stacks the form's drawn controls (labels, shapes, lines, pictures) front to back in the
    // order given, all beneath its windowed controls.
    static void stackFrontToBack(std::initializer_list<QWidget*> controls);

    // The area the controls are placed in, below the menu bar.
    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar();

    // Runs a piece of the program's own code where it meets Qt (a handler, an event): an
    // error it raises stops here and is announced by failed(), never unwinding through Qt.
    // After halt() nothing runs.
    void runHandler(const std::function<void()>& handler);

    // Connects a control's event to a handler of this form, through runHandler.
    template <class Control, class Event, class Window, class... Arguments>
    void handle(const Control* control, Event event, void (Window::*handler)(Arguments...))
    {
        auto* window = static_cast<Window*>(this);
        connect(control, event, this, [this, window, handler](Arguments... arguments) {
            runHandler([&] { (window->*handler)(arguments...); });
        });
    }

Q_SIGNALS:
    // Load has run: the form counts as one of the program's loaded windows from here.
    void loaded();
    // The form has been shown (every Show), or the user brought its window to the front.
    void shown();
    void windowActivated();
    // Activate has been raised.
    void activated();
    // A modal Show waits here for the form to unload; the other forms wait with it.
    void modalStarted();
    void modalFinished();
    // The form has gone.
    void unloaded();
    // A handler raised an error; `message` says what failed.
    void failed(const QString& message);

protected:
    // The form's events; a subclass overrides those it handles.
    virtual void Load() {}
    virtual void Activate() {}
    // Setting `cancel` keeps the form loaded.
    virtual void QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void finishUnload();
    void stopTimers();
    void firstDisplay(ShowMode mode);
    void updateWindowTitle();
    void applyWindowFlags(ShowMode mode);
    void placeOnScreen();
    void applyMousePointer(MousePointer pointer);
    void firstFrameDrawn();
    void focusFirstControl();

    QVBoxLayout* layout_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<QWidget*> tabOrder_;
    QString caption_;
    QString programTitle_;
    FormState state_ = FormState::NotLoaded;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    StartUpPosition startUpPosition_ = StartUpPosition::Manual;
    bool maxButton_ = true;
    bool minButton_ = true;
    bool showInTaskbar_ = true;
    bool framed_ = false;
    QIcon pendingIcon_;
    std::optional<MousePointer> pendingPointer_;
    bool halted_ = false;
};

} // namespace forms
