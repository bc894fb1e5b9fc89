// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/multilinetextbox.h"

#include "forms/form.h"

#include <QTextDocument>
#include <QTextOption>

namespace forms {

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString lf = QStringLiteral("\n");
} // namespace

MultiLineTextBox::MultiLineTextBox(Form& form, QAnyStringView name)
    : QPlainTextEdit(form.clientArea())
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
}

void MultiLineTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MultiLineTextBox::setScrollBars(bool shown)
{
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MultiLineTextBox::setTextAlignment(look::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(look::horizontalAlignment(alignment));
    document()->setDefaultTextOption(option);
}

QString MultiLineTextBox::Text() const
{
    QString text = toPlainText();
    return text.replace(lf, crlf);
}

void MultiLineTextBox::setText(const QString& text)
{
    setPlainText(QString(text).replace(crlf, lf));
}

bool MultiLineTextBox::event(QEvent* event)
{
    colors_.handle(*event);
    return QPlainTextEdit::event(event);
}

} // namespace forms
