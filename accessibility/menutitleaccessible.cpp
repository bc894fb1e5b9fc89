// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "accessibility/menutitleaccessible.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

namespace accessibility {

MenuTitleAccessible::MenuTitleAccessible(QMenuBar* bar, QMenu* menu)
    : bar_(bar)
    , menu_(menu)
{
}

bool MenuTitleAccessible::isValid() const
{
    return bar_ && menu_;
}

QObject* MenuTitleAccessible::object() const
{
    return menu_ ? menu_->menuAction() : nullptr;
}

QWindow* MenuTitleAccessible::window() const
{
    return bar_ ? bar_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuTitleAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(bar_);
}

QAccessibleInterface* MenuTitleAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(menu_) : nullptr;
}

int MenuTitleAccessible::childCount() const
{
    return 1;
}

int MenuTitleAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == menu_ ? 0 : -1;
}

QAccessibleInterface* MenuTitleAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuTitleAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !menu_)
        return {};
    const QString name = menu_->accessibleName();
    return name.isEmpty() ? QString(menu_->title()).remove(u'&') : name;
}

void MenuTitleAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuTitleAccessible::rect() const
{
    if (!isValid())
        return {};
    return bar_->actionGeometry(menu_->menuAction()).translated(bar_->mapToGlobal(QPoint()));
}

QAccessible::Role MenuTitleAccessible::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State MenuTitleAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    const QAction* action = menu_->menuAction();
    state.invisible = !bar_->isVisible() || !action->isVisible();
    state.focused = bar_->activeAction() == action;
    state.hotTracked = bar_->style()->styleHint(QStyle::SH_Menu_MouseTracking);
    state.disabled = !action->isEnabled();
    return state;
}

void* MenuTitleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuTitleAccessible::actionNames() const
{
    return {showMenuAction()};
}

void MenuTitleAccessible::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() || !isValid() || !menu_->menuAction()->isEnabled())
        return;
    if (menu_->isVisible())
        menu_->hide();
    else
        bar_->setActiveAction(menu_->menuAction());
}

QStringList MenuTitleAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace accessibility
