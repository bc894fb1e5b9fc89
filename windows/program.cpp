// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/program.h"

#include "forms/runtime.h"
#include "windows/title.h"

#include <memory>

namespace windows {
namespace {

// Whether `window` is there and has not unloaded: the one to show.
template <class Window> bool current(const QPointer<Window>& window)
{
    return window && window->state() != forms::FormState::Unloaded;
}

} // namespace

Program::Program(forms::Runtime& runtime)
    : runtime_(runtime)
    , site_([&runtime](const QString& title, const QString& text) {
        // The run time's box, which no window that goes takes along.
        runtime.showWarning(title, text);
    })
{
    runtime_.setProgramTitle(programTitle);
}

int Program::run()
{
    return runtime_.run(splash());
}

logo& Program::splash()
{
    if (!current(splash_)) {
        splash_ = &runtime_.adopt(
            std::make_unique<logo>([this]() -> forms::Form& { return dictionaryWindow(); }, site_));
    }
    return *splash_;
}

Diction& Program::dictionaryWindow()
{
    if (!current(dictionary_)) {
        dictionary_ = &runtime_.adopt(
            std::make_unique<Diction>([this]() -> forms::Form& { return closingWindow(); },
                                      [this]() -> forms::Form& { return aboutDialog(); }, site_));
    }
    return *dictionary_;
}

EndLog& Program::closingWindow()
{
    if (!current(closing_))
        closing_ = &runtime_.adopt(std::make_unique<EndLog>());
    return *closing_;
}

about& Program::aboutDialog()
{
    if (!current(about_))
        about_ = &runtime_.adopt(std::make_unique<about>(site_));
    return *about_;
}

} // namespace windows
