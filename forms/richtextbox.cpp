// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/richtextbox.h"

#include "desktop/contextmenukey.h"
#include "forms/form.h"

namespace forms {

RichTextBox::RichTextBox(Form& form, QAnyStringView name)
    : QPlainTextEdit(form.clientArea())
{
    setObjectName(name);
    desktop::addContextMenuKey(*this);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool RichTextBox::event(QEvent* event)
{
    colors_.handle(*event);
    return QPlainTextEdit::event(event);
}

} // namespace forms
