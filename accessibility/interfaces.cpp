// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "accessibility/interfaces.h"

#include "accessibility/menutitleaccessible.h"
#include "forms/form.h"
#include "forms/linklabel.h"
#include "forms/menu.h"
#include "forms/picture.h"
#include "forms/shape.h"
#include "textbox/textboxaccessible.h"

#include <QAccessibleWidget>
#include <QMenuBar>

namespace accessibility {
namespace {

class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(forms::LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return label()->text();
        if (kind == QAccessible::Value)
            return label()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label()->activate();
    }

private:
    forms::LinkLabel* label() const { return static_cast<forms::LinkLabel*>(widget()); }
};

// A form is a window, or a dialog while it is shown modal.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isModal() ? QAccessible::Dialog : QAccessible::Window;
    }
};

// The area that holds a form's controls. Screen readers meet only the controls a user can: the
// hidden ones (a list that only holds data) and the drawn rectangles, which are decoration,
// are left out.
class ClientAreaAccessible final : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(QWidget* area)
        : QAccessibleWidget(area, QAccessible::Client)
    {
    }

    int childCount() const override { return static_cast<int>(controls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(controls().value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(controls().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> controls() const
    {
        QList<QWidget*> shown;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && !control->isWindow() && !control->isHidden() &&
                !qobject_cast<forms::Shape*>(control))
                shown.append(control);
        }
        return shown;
    }
};

bool isClientArea(QObject* object)
{
    const auto* form = qobject_cast<forms::Form*>(object->parent());
    return form && form->clientArea() == object;
}

// The menu bar of the form a menu's title is in.
QMenuBar* menuBarOf(const QAction& title)
{
    for (QObject* user : title.associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(user))
            return bar;
    }
    return nullptr;
}

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == u"QAction") {
        const auto* title = static_cast<QAction*>(object);
        auto* menu = title->menu<forms::Menu*>();
        QMenuBar* bar = menuBarOf(*title);
        if (menu && bar)
            return new MenuTitleAccessible(bar, menu);
    }
    if (className == u"QWidget" && isClientArea(object))
        return new ClientAreaAccessible(static_cast<QWidget*>(object));
    if (className == u"forms::Form")
        return new FormAccessible(static_cast<QWidget*>(object));
    if (className == u"forms::LinkLabel")
        return new LinkLabelAccessible(static_cast<forms::LinkLabel*>(object));
    if (className == u"forms::Picture")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == u"forms::Line")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        textbox::installAccessibility();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessibility
