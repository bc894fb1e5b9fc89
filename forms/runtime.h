// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class QMessageBox;

namespace desktop {
class SessionEndWatcher;
class TerminationSignals;
class WindowDestroyWatcher;
} // namespace desktop

namespace forms {

// The program's forms: hands out each window's one instance, follows each form through its
// life, knows which form is the program's active one, and ends the program when no form is
// loaded any more. It counts the forms itself, because Qt's last-window rule passes over
// borderless splash and tool windows.
//
// A form that unloads is deleted only once no handler of the program is running any more: a
// form may go while a dialog opened from one of its handlers waits, and that handler must
// still find its form when the dialog returns.
class Runtime : public QObject {
    Q_OBJECT

public:
    Runtime();
    ~Runtime() override;

    static Runtime& instance();

    // The loaded instance of F, or a new one (loaded by its first Show).
    template <class F> F& form()
    {
        if (Form* existing = find(typeid(F)))
            return static_cast<F&>(*existing);
        auto* created = new F;
        adopt(typeid(F), created);
        return *created;
    }

    // Shows F as the start-up form and dispatches events until no form is loaded; returns the
    // process's exit status.
    template <class F> int run()
    {
        return run([this]() -> Form& { return form<F>(); });
    }

    // The desktop session is ending, or the program was told to end: every form is asked to
    // unload, dialogs first, as closing them by hand does.
    void endSession();
    // The session manager asks the program to save its work before the session ends, and has
    // said whether the program may show windows meanwhile. Returns whether it did, and so has
    // the session manager's leave to hand back.
    bool commitData(bool interactionAllowed);
    // A termination signal arrived. With windows the user can see, the program ends as at a
    // session end; a second signal, or one with nothing on screen, ends it at once.
    void terminate(int signalNumber);

    // The window system destroyed one of the program's windows behind Qt's back: a form
    // unloads, anything else (a message box) closes.
    void windowDestroyed(WId window);

    int loadedFormCount() const { return static_cast<int>(loaded_.size()); }
    Form* activeForm() const { return active_; }

    // The error report: stops every form at once, shows the error once the failing handler has
    // returned, and ends the program with a failing status. The first error is the one shown.
    // Tests show it somewhere else.
    void reportError(const QString& message);
    void setErrorReport(std::function<void(const QString&)> report);

    // Tells the user that something did not work, without holding anything up: the box
    // belongs to no window of the program, so none that goes can take it along, the program's
    // windows take no input while it is up, and it goes when dismissed or when the program
    // ends. Returns at once.
    void showWarning(const QString& title, const QString& text);

    // The program's name, the title of the boxes the run time shows.
    // It is also the window title of every form without a title bar.
    void setProgramTitle(const QString& title);

    // Whether the windows are on a screen a user looks at (not so with the offscreen platform).
    void setDisplayVisible(bool visible) { displayVisible_ = visible; }

Q_SIGNALS:
    void lastFormUnloaded();

private:
    int run(const std::function<Form&()>& startForm);
    Form* find(std::type_index type) const;
    void adopt(std::type_index type, Form* form);
    void formLoaded(Form* form);
    void formUnloaded(Form* form);
    void noLongerLoaded(Form* form);
    void formDestroyed(QObject* object);
    void modalStarted(Form* dialog);
    void modalFinished();
    void unloadDialogsAbove(Form* form);
    void lastFormGone();
    // Makes `form` the program's active form, raising its Activate when it was not.
    void activate(Form* form);
    void deleteUnloadedForms();
    void endProgram(int status);
    std::vector<Form*> formsInClosingOrder() const;

    std::unordered_map<std::type_index, Form*> forms_;
    std::vector<Form*> loaded_;
    std::vector<QPointer<Form>> unloaded_;
    // The modal Shows waiting on the stack, outermost first: the dialog, and the form that was
    // active under it, to return to when it closes.
    struct OpenDialog {
        QPointer<Form> dialog;
        QPointer<Form> underneath;
    };
    std::vector<OpenDialog> dialogs_;
    QPointer<Form> active_;
    std::function<void(const QString&)> report_;
    QString programTitle_;
    std::vector<QPointer<QMessageBox>> warnings_;
    std::unique_ptr<desktop::TerminationSignals> signals_;
    std::unique_ptr<desktop::SessionEndWatcher> sessionEnd_;
    std::unique_ptr<desktop::WindowDestroyWatcher> destroyWatcher_;
    int exitStatus_ = 0;
    bool running_ = false;
    bool ending_ = false;
    bool sessionEnding_ = false;
    bool answeringSession_ = false;
    bool displayVisible_ = true;
};

// The loaded instance of a window, or a new one: how one window reaches another by name.
template <class F> F& form()
{
    return Runtime::instance().form<F>();
}

} // namespace forms
