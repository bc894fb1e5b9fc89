// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/runtime.h"

#include "desktop/sessionendwatcher.h"
#include "desktop/terminationsignals.h"
#include "desktop/windowdestroywatcher.h"
#include "forms/application.h"
#include "forms/form.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace forms {
namespace {

// The level of QCoreApplication::exec's loop, the program's own: a loop deeper than that runs
// inside some handler.
constexpr int outermostLoop = 1;

bool platformShowsWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

} // namespace

Runtime::Runtime()
    : signals_(std::make_unique<desktop::TerminationSignals>())
    , sessionEnd_(std::make_unique<desktop::SessionEndWatcher>([this] { endSession(); }))
    , destroyWatcher_(std::make_unique<desktop::WindowDestroyWatcher>(
          [this](WId window) { windowDestroyed(window); }))
{
    Q_ASSERT_X(Application::instance(), "forms::Runtime", "the program's application first");
    displayVisible_ = platformShowsWindows();
    report_ = [this](const QString& message) {
        QMessageBox box(QMessageBox::Critical, programTitle_, message, QMessageBox::Ok);
        box.exec();
    };
    connect(signals_.get(), &desktop::TerminationSignals::received, this, &Runtime::terminate);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (commitData(manager.allowsInteraction()))
            manager.release();
    });
}

Runtime::~Runtime()
{
    // Forms still here (a test's leftovers, the end of a failed run) go without events.
    const std::vector<Form*> all = std::exchange(forms_, {});
    loaded_.clear();
    unloaded_.clear();
    for (Form* form : all) {
        disconnect(form, nullptr, this, nullptr);
        delete form;
    }
}

void Runtime::follow(Form* form)
{
    forms_.push_back(form);
    form->setProgramTitle(programTitle_);
    connect(form, &Form::loaded, this, [this, form] { formLoaded(form); });
    connect(form, &Form::shown, this, [this, form] { activate(form); });
    connect(form, &Form::windowActivated, this, [this, form] { activate(form); });
    connect(form, &Form::modalStarted, this, [this, form] { modalStarted(form); });
    connect(form, &Form::modalFinished, this, &Runtime::modalFinished);
    connect(form, &Form::unloaded, this, [this, form] { formUnloaded(form); });
    connect(form, &Form::failed, this, &Runtime::reportError);
    // The pointer as it was given: by the time `destroyed` comes, the object is no Form.
    connect(form, &QObject::destroyed, this, [this, form] { formDestroyed(form); });
}

void Runtime::formLoaded(Form* form)
{
    loaded_.push_back(form);
}

void Runtime::formUnloaded(Form* form)
{
    if (active_ == form)
        active_ = nullptr;
    unloaded_.emplace_back(form);
    unloadDialogsAbove(form);
    deleteUnloadedForms();
    noLongerLoaded(form);
}

void Runtime::noLongerLoaded(Form* form)
{
    const auto found = std::ranges::find(loaded_, form);
    if (found == loaded_.end())
        return; // it never loaded, or has been counted out already
    loaded_.erase(found);
    if (loaded_.empty())
        lastFormGone();
}

void Runtime::lastFormGone()
{
    Q_EMIT lastFormUnloaded();
    if (!running_ || ending_)
        return;
    if (answeringSession_) {
        // Not while the session manager waits for its answer: once it has it.
        QMetaObject::invokeMethod(
            this, [this] { QCoreApplication::exit(exitStatus_); }, Qt::QueuedConnection);
        return;
    }
    QCoreApplication::exit(exitStatus_);
}

void Runtime::formDestroyed(Form* form)
{
    // Deleted once unloaded, or by someone else while still loaded: it has gone all the same.
    std::erase(forms_, form);
    noLongerLoaded(form);
}

void Runtime::deleteUnloadedForms()
{
    // Qt's deleteLater deletes a form once control is back in the event loop that ran when it
    // was called, past the handler that unloaded the form. What it cannot see is a handler
    // further down the stack that waits in a loop of its own, deeper than that one: the modal
    // Show of a dialog opened from the form, a drag begun in one of its controls. Inside such
    // a loop the forms wait; the last dialog to close, or a later unload, hands them over.
    if (!dialogs_.empty() || QThread::currentThread()->loopLevel() > outermostLoop)
        return;
    for (const QPointer<Form>& form : std::exchange(unloaded_, {})) {
        if (form)
            form->deleteLater();
    }
}

void Runtime::modalStarted(Form* dialog)
{
    // The dialog belongs to the form it was opened over, for the window system as here.
    if (active_ && !dialog->isVisible())
        dialog->setTransientParent(*active_);
    dialogs_.push_back({dialog, active_});
}

void Runtime::modalFinished()
{
    const QPointer<Form> previous = dialogs_.empty() ? nullptr : dialogs_.back().underneath;
    if (!dialogs_.empty())
        dialogs_.pop_back();
    // The form that was active before the dialog is active again.
    if (previous && previous->isLoaded() && !ending_)
        activate(previous);
    deleteUnloadedForms();
}

void Runtime::unloadDialogsAbove(Form* form)
{
    // A dialog opened over a form that has gone has nothing left to return to: it goes too,
    // the last opened first, and the handler that opened it can return.
    const auto over = std::ranges::find_if(
        dialogs_, [form](const OpenDialog& open) { return open.underneath == form; });
    std::vector<QPointer<Form>> above;
    for (auto open = over; open != dialogs_.end(); ++open)
        above.push_back(open->dialog);
    std::ranges::reverse(above);
    for (const QPointer<Form>& dialog : above) {
        if (dialog && dialog->isLoaded())
            dialog->requestUnload(UnloadMode::Code);
    }
}

void Runtime::windowDestroyed(WId window)
{
    // Handled once the window system's event is, not inside it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() != window)
            continue;
        if (auto* form = qobject_cast<Form*>(widget)) {
            if (form->isLoaded())
                QMetaObject::invokeMethod(
                    form, [form] { form->windowDestroyed(); }, Qt::QueuedConnection);
        } else {
            // A message box, say: gone from the screen, it must not go on holding the program.
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
    }
}

void Runtime::activate(Form* form)
{
    if (active_ == form || !form->isLoaded())
        return;
    active_ = form;
    form->activate();
}

std::vector<Form*> Runtime::formsInClosingOrder() const
{
    // Dialogs first, the last opened first, then the other forms in the order they loaded.
    std::vector<Form*> order = loaded_;
    const auto others = std::stable_partition(order.begin(), order.end(),
                                              [](const Form* form) { return form->isModal(); });
    std::reverse(order.begin(), others);
    return order;
}

void Runtime::endSession()
{
    if (ending_)
        return;
    sessionEnding_ = true;
    for (Form* form : formsInClosingOrder()) {
        const QPointer<Form> alive(form);
        if (alive && alive->isLoaded())
            alive->requestUnload(UnloadMode::AppWindows);
    }
}

bool Runtime::commitData(bool interactionAllowed)
{
    // The program keeps nothing that could be saved. With the user's attention, it closes as a
    // session end closes it (the closing window comes up); it never ends from inside the
    // request, which the session manager waits on, and without leave to interact it shows
    // nothing and waits for the session to end it.
    if (!interactionAllowed)
        return false;
    answeringSession_ = true;
    endSession();
    answeringSession_ = false;
    return true;
}

void Runtime::terminate(int signalNumber)
{
    if (sessionEnding_ || !displayVisible_) {
        endProgram(128 + signalNumber);
        return;
    }
    endSession();
}

void Runtime::reportError(const QString& message)
{
    // The first error ends the program; nothing ticks on behind its report, and what fails
    // after it changes nothing.
    if (ending_)
        return;
    ending_ = true;
    for (Form* form : forms_)
        form->halt();
    // Shown once the failing handler and Qt's code around it have returned.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            report_(message);
            endProgram(EXIT_FAILURE);
        },
        Qt::QueuedConnection);
}

void Runtime::setProgramTitle(const QString& title)
{
    programTitle_ = title;
    for (Form* form : forms_)
        form->setProgramTitle(title);
}

void Runtime::showWarning(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    std::erase_if(warnings_, [](const QPointer<QMessageBox>& shown) { return shown.isNull(); });
    warnings_.emplace_back(box);
}

void Runtime::setErrorReport(std::function<void(const QString&)> report)
{
    report_ = std::move(report);
}

int Runtime::run(Form& startForm)
{
    running_ = true;
    exitStatus_ = EXIT_SUCCESS;
    try {
        startForm.Show();
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));
    }
    // A failure at the start still has its report to show, from the event loop.
    if (!loaded_.empty() || ending_)
        QCoreApplication::exec();
    running_ = false;
    // The run is over and no handler runs any more: the forms that unloaded go now.
    for (Form* form : std::vector(forms_)) {
        if (form->state() == FormState::Unloaded)
            delete form;
    }
    for (const QPointer<QMessageBox>& box : std::exchange(warnings_, {}))
        delete box.data();
    return exitStatus_;
}

void Runtime::endProgram(int status)
{
    ending_ = true;
    exitStatus_ = status;
    for (Form* form : formsInClosingOrder()) {
        form->halt();
        form->requestUnload(UnloadMode::AppWindows);
    }
    if (running_)
        QCoreApplication::exit(status);
}

} // namespace forms
