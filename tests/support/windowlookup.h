// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Finds the program's windows among the top-level widgets, without loading any.
#include "forms/form.h"

#include <QApplication>

template <class F> F* findWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<F*>(widget);
        if (form && form->isLoaded())
            return form;
    }
    return nullptr;
}

// The loaded forms that are on screen.
int visibleForms();
