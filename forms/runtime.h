#pragma once

#include <QObject>
#include <QPointer>

#include "forms/form.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace forms {

// The program's forms: hands out each window's one instance, knows which form is the
// program's active one, and ends the program when no form is loaded any more. It counts the
// forms itself, because Qt's last-window rule passes over borderless splash and tool windows.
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
        forms_.emplace(typeid(F), created);
        return *created;
    }

    // Shows F as the start-up form and dispatches events until no form is loaded; returns the
    // process's exit status.
    template <class F> int run()
    {
        return run([this]() -> Form& { return form<F>(); });
    }

    // The desktop session is ending: every form is asked to unload, as closing it by hand does.
    void endSession();

    int loadedFormCount() const { return loadedForms_; }
    Form* activeForm() const { return active_; }

    // The error report: shows an error raised by a handler, in a message box, and ends the
    // program with a non-zero status. Tests show it somewhere else.
    void reportError(const QString& message);
    void setErrorReport(std::function<void(const QString&)> show);

Q_SIGNALS:
    void lastFormUnloaded();

private:
    friend class Form;

    int run(const std::function<Form&()>& startForm);
    Form* find(std::type_index type) const;
    void formCreated(Form* form);
    void formUnloaded(Form* form);
    // Makes `form` the program's active form, raising its Activate when it was not.
    void activate(Form* form);
    void endProgram(int status);

    std::unordered_map<std::type_index, Form*> forms_;
    QPointer<Form> active_;
    std::function<void(const QString&)> report_;
    int loadedForms_ = 0;
    int exitStatus_ = 0;
    bool running_ = false;
    bool ending_ = false;
};

// The loaded instance of a window, or a new one: how one window reaches another by name.
template <class F> F& form()
{
    return Runtime::instance().form<F>();
}

} // namespace forms
