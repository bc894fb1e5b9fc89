// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/accessibility.h"

#include "forms/linklabel.h"
#include "forms/picture.h"
#include "forms/shape.h"
#include "textbox/textboxaccessible.h"

#include <QAccessibleWidget>

namespace forms {
namespace {

class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label)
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
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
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

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == u"forms::Form")
        return new FormAccessible(static_cast<QWidget*>(object));
    if (className == u"forms::LinkLabel")
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    if (className == u"forms::Picture")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == u"forms::Line")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    if (className == u"forms::Shape")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Border);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        textbox::installAccessibility();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace forms
