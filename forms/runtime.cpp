#include "forms/runtime.h"

#include "forms/form.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <exception>

namespace forms {
namespace {

Runtime* current = nullptr;

void showError(QWidget* window, const QString& message)
{
    QMessageBox::critical(window, window ? window->windowTitle() : QString(), message);
}

} // namespace

Runtime::Runtime()
{
    Q_ASSERT_X(!current, "forms::Runtime", "one run time at a time");
    current = this;
    report_ = [this](const QString& message) {
        showError(active_, message);
    };
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Runtime::endSession);
}

Runtime::~Runtime()
{
    // Forms still loaded (a test's leftovers, or after the error report) go without events.
    const auto forms = forms_;
    for (const auto& [type, form] : forms)
        delete form;
    current = nullptr;
}

Runtime& Runtime::instance()
{
    Q_ASSERT_X(current, "forms::Runtime", "create the run time before any form");
    return *current;
}

void Runtime::endSession()
{
    const auto forms = forms_;
    for (const auto& [type, form] : forms)
        form->requestUnload(UnloadMode::AppWindows);
}

void Runtime::reportError(const QString& message)
{
    // The first error ends the program; nothing ticks on behind its report, and what fails
    // after it changes nothing.
    if (ending_)
        return;
    ending_ = true;
    for (const auto& [type, form] : forms_)
        form->stopTimers();
    report_(message);
    endProgram(EXIT_FAILURE);
}

void Runtime::setErrorReport(std::function<void(const QString&)> report)
{
    report_ = std::move(report);
}

int Runtime::run(const std::function<Form&()>& startForm)
{
    running_ = true;
    exitStatus_ = EXIT_SUCCESS;
    try {
        startForm().Show();
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));
    }
    if (loadedForms_ > 0 && !ending_)
        QCoreApplication::exec();
    // Unloaded forms are deleted from the event loop; let it finish that before going.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    running_ = false;
    return exitStatus_;
}

Form* Runtime::find(std::type_index type) const
{
    const auto found = forms_.find(type);
    return found == forms_.end() ? nullptr : found->second;
}

void Runtime::formCreated(Form*)
{
    ++loadedForms_;
}

void Runtime::formUnloaded(Form* form)
{
    std::erase_if(forms_, [form](const auto& entry) { return entry.second == form; });
    if (active_ == form)
        active_ = nullptr;
    if (--loadedForms_ == 0) {
        Q_EMIT lastFormUnloaded();
        if (running_ && !ending_)
            QCoreApplication::exit(EXIT_SUCCESS);
    }
}

void Runtime::activate(Form* form)
{
    if (active_ == form || !form->isLoaded())
        return;
    active_ = form;
    form->Activate();
}

void Runtime::endProgram(int status)
{
    ending_ = true;
    exitStatus_ = status;
    const auto forms = forms_;
    for (const auto& [type, form] : forms)
        form->finishUnload();
    if (running_)
        QCoreApplication::exit(status);
}

} // namespace forms
