// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/about.h"
#include "windows/diction.h"
#include "windows/endlog.h"
#include "windows/logo.h"
#include "windows/sitelink.h"

#include <QPointer>

namespace forms {
class Runtime;
}

namespace windows {

// The program's four windows: where each is born, and what each is given to show the next.
// Each window is handed to the run time as it is born, and the run time deletes it once it
// has unloaded; no window owns another.
//
// - `logo`, the splash: born at the start, the start-up window. On its second tick it shows
//   the dictionary window and unloads itself.
// - `Diction`, the dictionary window: born at that hand-over. It goes when it is closed, for
//   whatever reason; its QueryUnload shows the closing window first.
// - `EndLog`, the closing window: born in the dictionary window's QueryUnload. It unloads
//   itself on its tenth tick; with that no window is loaded, and the program ends.
// - `about`, the About dialog: born fresh at every opening from the dictionary window's menu,
//   and shown modal. It goes when it is closed.
//
// Each getter gives the window's instance that has not unloaded, or else a new one, which its
// first Show loads: a window exists at most once at a time.
class Program {
public:
    explicit Program(forms::Runtime& runtime);

    // Hands control to the run time with the splash as the start-up window; returns the
    // process's exit status once no window is loaded any more.
    int run();

    logo& splash();
    Diction& dictionaryWindow();
    EndLog& closingWindow();
    about& aboutDialog();

private:
    forms::Runtime& runtime_;
    SiteLink site_;
    QPointer<logo> splash_;
    QPointer<Diction> dictionary_;
    QPointer<EndLog> closing_;
    QPointer<about> about_;
};

} // namespace windows
