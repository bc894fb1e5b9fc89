// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/shape.h"

#include "forms/form.h"
#include "look/contrast.h"

#include <QPainter>

namespace forms {

namespace {
// Drawn controls lie on the form's background and let the mouse through to it.
void makeDrawn(QWidget& widget)
{
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
}

// A system colour stands out on the window as the desktop's palette means it to on its own
// backgrounds.
QColor drawnColor(const QWidget& control, look::Color color)
{
    const QColor drawn = look::toQColor(color);
    return look::isSystemColor(color) ? look::readableOn(look::backgroundBehind(control), drawn)
                                      : drawn;
}

} // namespace

Shape::Shape(Form& form, QAnyStringView name)
    : QWidget(form.clientArea())
{
    setObjectName(name);
    makeDrawn(*this);
}

void Shape::setBorderColor(look::Color color)
{
    border_ = color;
    update();
}

void Shape::setSolidFill(look::Color color)
{
    fill_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(drawnColor(*this, border_));
    if (fill_)
        painter.setBrush(look::toQColor(*fill_));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(Form& form, QAnyStringView name)
    : QWidget(form.clientArea())
{
    setObjectName(name);
    makeDrawn(*this);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    const QPoint from = look::pointFromTwips(x1, y1);
    const QPoint to = look::pointFromTwips(x2, y2);
    // The widget covers the pixels of the line's bounding box, both ends included.
    const QRect box = QRect(from, to).normalized();
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
}

void Line::setBorderColor(look::Color color)
{
    color_ = color;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(drawnColor(*this, color_));
    painter.drawLine(from_, to_);
}

} // namespace forms
