// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QMenu;
class QMenuBar;

namespace accessibility {

// A menu's title in a window's menu bar, as screen readers meet it: named by the menu's
// accessible name where it has one, else by its caption, and opening the menu as its action.
// Qt's own names it by the caption alone, which is not always what a screen reader should say.
class MenuTitleAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuTitleAccessible(QMenuBar* bar, QMenu* menu);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QMenuBar> bar_;
    QPointer<QMenu> menu_;
};

} // namespace accessibility
