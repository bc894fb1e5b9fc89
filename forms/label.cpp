// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/label.h"

#include "forms/form.h"

#include <QMouseEvent>

namespace forms {

Label::Label(Form& form, QAnyStringView name)
    : QLabel(form.clientArea())
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setCaptionAlignment(look::Alignment::Left);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setForeColor(look::Color color)
{
    colors_.setText(color);
}

void Label::setCaptionFont(const QString& face, qreal points, look::FontStyle style)
{
    setFont(look::makeFixedTextFont(face, points, style));
}

bool Label::event(QEvent* event)
{
    colors_.handle(*event);
    return QLabel::event(event);
}

void Label::setCaptionAlignment(look::Alignment alignment)
{
    setAlignment(look::horizontalAlignment(alignment) | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Q_EMIT Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt would take the second press for a press of its own, and its release for a second
    // click.
    pressed_ = false;
    event->setAccepted(event->button() == Qt::LeftButton);
    if (event->isAccepted())
        Q_EMIT DblClick();
}

} // namespace forms
