// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMessageBox;

namespace desktop {
class SessionEndWatcher;
class TerminationSignals;
class WindowDestroyWatcher;
} // namespace desktop

namespace forms {

// Follows the program's forms through their lives: knows which form is the program's active
// one, which dialogs wait over which forms, and ends the program when no form is loaded any
// more. It counts the forms itself, because Qt's last-window rule passes over borderless
// splash and tool windows. Whoever creates a form hands it over here, and the run time
// deletes it once it has unloaded.
class Runtime : public QObject {
    Q_OBJECT

public:
    Runtime();
    ~Runtime() override;

    // Takes `form` over, not loaded yet (its first Show loads it), and deletes it once it has
    // unloaded and none of its handlers is on the stack any more: a form may go while a
    // dialog opened from one of its handlers waits, and that handler must still find its form
    // when the dialog returns.
    template <class F> F& adopt(std::unique_ptr<F> form)
    {
        F& adopted = *form;
        follow(form.release());
        return adopted;
    }

    // Shows `startForm` (an adopted one) as the start-up form and dispatches events until no
    // form is loaded; returns the process's exit status.
    int run(Form& startForm);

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
    void follow(Form* form);
    void formLoaded(Form* form);
    void formUnloaded(Form* form);
    void noLongerLoaded(Form* form);
    void formDestroyed(Form* form);
    void modalStarted(Form* dialog);
    void modalFinished();
    void unloadDialogsAbove(Form* form);
    void lastFormGone();
    // Makes `form` the program's active form, raising its Activate when it was not.
    void activate(Form* form);
    void deleteUnloadedForms();
    void endProgram(int status);
    std::vector<Form*> formsInClosingOrder() const;

    // Every form adopted and not deleted yet; of those, the loaded ones in the order they
    // loaded, and the unloaded ones not yet handed to Qt for deletion.
    std::vector<Form*> forms_;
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

} // namespace forms
