// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/textbox.h"

#include "desktop/contextmenukey.h"
#include "forms/form.h"
#include "forms/keys.h"

#include <QKeyEvent>

namespace forms {

TextBox::TextBox(Form& form, QAnyStringView name)
    : textbox::TextBox(form.clientArea())
{
    setObjectName(name);
    desktop::addContextMenuKey(*this);
    connect(this, &textbox::TextBox::textChanged, this, &TextBox::Change);
}

void TextBox::setBackColor(look::Color color)
{
    colors_.setBackground(color);
}

void TextBox::setToolTipText(const QString& text)
{
    setToolTip(text);
    setAccessibleDescription(text);
}

bool TextBox::event(QEvent* event)
{
    colors_.handle(*event);
    if (event->type() == QEvent::KeyPress) {
        // Every key is reported before the box handles it: here, as Tab moves the focus before
        // it would reach keyPressEvent.
        const auto* key = static_cast<QKeyEvent*>(event);
        keys_.press(*key);
        Q_EMIT KeyDown(virtualKeyCode(*key));
    }
    return textbox::TextBox::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Alt is AltGr on Windows, which types.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool altOnly = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
    if (altOnly && !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    textbox::TextBox::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    if (keys_.release(*event))
        Q_EMIT KeyUp(virtualKeyCode(*event));
    textbox::TextBox::keyReleaseEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    keys_.clear(); // the keys held now are released somewhere else
    textbox::TextBox::focusOutEvent(event);
}

} // namespace forms
