#pragma once

// Finds the program's windows among the top-level widgets, without loading any.
#include <QApplication>
#include <QWidget>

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
inline int visibleForms()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() && qobject_cast<forms::Form*>(widget) != nullptr;
    return count;
}
