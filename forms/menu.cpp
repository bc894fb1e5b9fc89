// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/menu.h"

#include "forms/form.h"

#include <QMenuBar>

namespace forms {

Menu::Menu(Form& form, QAnyStringView name, const QString& caption)
    : QMenu(caption, &form)
{
    setObjectName(name);
    form.menuBar()->addMenu(this);
}

MenuItem::MenuItem(Menu& menu, QAnyStringView name, const QString& caption)
    : QAction(caption, &menu)
{
    setObjectName(name);
    menu.addAction(this);
    connect(this, &QAction::triggered, this, [this] { Q_EMIT Click(); });
}

} // namespace forms
