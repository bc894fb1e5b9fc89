// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QMenu>

namespace forms {

class Form;

// A top-level menu of a form's menu bar. Its accessible name, where it has one, is what
// screen readers call it, in the menu bar as well; the caption is what the bar shows.
class Menu : public QMenu {
    Q_OBJECT

public:
    Menu(Form& form, QAnyStringView name, const QString& caption);
};

// An item of a menu; Click comes when the user chooses it.
class MenuItem : public QAction {
    Q_OBJECT

public:
    MenuItem(Menu& menu, QAnyStringView name, const QString& caption);

Q_SIGNALS:
    void Click();
};

} // namespace forms
