// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/multilinetextbox.h"

#include "desktop/contextmenukey.h"
#include "forms/form.h"

#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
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
    desktop::addContextMenuKey(*this);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::fitScrollBar);
}

void MultiLineTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MultiLineTextBox::setScrollBars(bool shown)
{
    scrollBarWhenCut_ = !shown;
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitScrollBar();
}

// Qt's own choice (ScrollBarAsNeeded) counts the empty line after a closing line break too,
// which would give a text that fits a scroll bar for nothing.
void MultiLineTextBox::fitScrollBar()
{
    if (!scrollBarWhenCut_ || fitting_)
        return;
    const QScopedValueRollback fitting(fitting_, true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layOutAcrossViewport();
    if (!textFits()) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        layOutAcrossViewport();
    }
}

// QPlainTextEdit lays its text out again when the box's own width changes, not when a scroll
// bar that comes or goes changes the viewport's: the lines would keep the width they had with
// the other policy, centred lines off the box's centre. A resize of the box's own size from
// another width has it lay them out across the viewport as it is.
void MultiLineTextBox::layOutAcrossViewport()
{
    QResizeEvent resize(size(), QSize(-1, height()));
    QPlainTextEdit::resizeEvent(&resize);
}

// Laid out as wide as the box is now, the text down to its last character that is not a
// line break or a blank fits its height.
bool MultiLineTextBox::textFits() const
{
    qreal height = document()->documentMargin();
    qreal needed = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        height += blockBoundingRect(block).height();
        if (!block.text().trimmed().isEmpty())
            needed = height;
    }
    return needed <= viewport()->height();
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
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::FontChange)
        fitScrollBar();
    return handled;
}

void MultiLineTextBox::resizeEvent(QResizeEvent* event)
{
    // Also the viewport's: a scroll bar that comes or goes narrows or widens it.
    QPlainTextEdit::resizeEvent(event);
    fitScrollBar();
}

} // namespace forms
