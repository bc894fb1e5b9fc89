#include "forms/picture.h"

#include "forms/form.h"

#include <QPainter>

namespace forms {

Picture::Picture(Form& form)
    : QWidget(form.clientArea())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Picture::setPicture(const QImage& image)
{
    image_ = image;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        painter.drawImage(rect(), image_);
    else
        painter.drawImage(QPoint(0, 0), image_);
}

} // namespace forms
