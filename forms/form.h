#pragma once

#include "forms/color.h"
#include "forms/geometry.h"

#include <QIcon>
#include <QWidget>

#include <initializer_list>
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

enum class MousePointer {
    Default = 0,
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

// A top-level window of the program. A subclass builds its controls in its constructor, as
// laid out at design time, and handles the form's events by overriding Load, Activate and
// QueryUnload. The first Show loads the form; Unload destroys it with its controls, and the
// Runtime hands out a fresh one the next time the program asks for it.
class Form : public QWidget {
    Q_OBJECT

public:
    Form();
    ~Form() override;

    // Loads the form when it is not loaded yet (raising Load), shows it and makes it the
    // program's active form (raising Activate). Modal: the other forms take no input and the
    // call returns when this form has unloaded.
    void Show(ShowMode mode = ShowMode::Modeless);

    // Raises QueryUnload; unless that cancels, the form goes with its controls. Safe inside the
    // form's own handlers: the object itself is deleted once control is back in the event loop.
    void Unload();

    bool isLoaded() const { return loaded_; }

    // Design-time properties.
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setBorderStyle(BorderStyle style) { borderStyle_ = style; }
    void setMaxButton(bool present) { maxButton_ = present; }
    void setMinButton(bool present) { minButton_ = present; }
    void setShowInTaskbar(bool shown) { showInTaskbar_ = shown; }
    void setClientSize(int widthTwips, int heightTwips);
    void setStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }
    void setBackColor(Color color);
    void setIcon(const QIcon& icon) { setWindowIcon(icon); }

    // Run-time properties.
    void setMousePointer(MousePointer pointer);
    MousePointer mousePointer() const { return mousePointer_; }

    // The focus order of the form's windowed controls, from the one that takes the focus when
    // the form is first shown. Hidden controls are passed over.
    void setTabOrder(std::initializer_list<QWidget*> controls);

    // The area the controls are placed in, below the menu bar.
    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar();

Q_SIGNALS:
    // The form has gone; it is deleted once control is back in the event loop.
    void unloaded();

protected:
    // The form's events; a subclass overrides those it handles.
    virtual void Load() {}
    virtual void Activate() {}
    // Setting `cancel` keeps the form loaded.
    virtual void QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class Runtime;

    // Asks QueryUnload, then unloads unless it cancelled. Returns whether the form went.
    bool requestUnload(UnloadMode mode);
    void finishUnload();
    void stopTimers();
    void applyWindowFlags();
    void placeOnScreen();
    void focusFirstControl();

    QVBoxLayout* layout_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<QWidget*> tabOrder_;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    StartUpPosition startUpPosition_ = StartUpPosition::Manual;
    MousePointer mousePointer_ = MousePointer::Default;
    bool maxButton_ = true;
    bool minButton_ = true;
    bool showInTaskbar_ = true;
    bool loaded_ = false;
    bool placed_ = false;
    bool unloading_ = false;
    bool unloaded_ = false;
};

} // namespace forms
