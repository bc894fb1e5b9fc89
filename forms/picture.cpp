// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/picture.h"

#include "forms/form.h"

#include <QFileInfo>
#include <QPainter>

namespace forms {

Picture::Picture(Form& form, QAnyStringView name)
    : QWidget(form.clientArea())
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Picture::setPicture(const QString& file)
{
    image_ = QImage(file);
    const QFileInfo info(file);
    const QString doubled = info.path() + u'/' + info.completeBaseName() + u"@2x." + info.suffix();
    doubleSize_ = QFileInfo::exists(doubled) ? QImage(doubled) : QImage();
    update();
}

const QImage& Picture::source(qreal devicePixelRatio) const
{
    return devicePixelRatio > 1.0 && !doubleSize_.isNull() ? doubleSize_ : image_;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& drawn = source(devicePixelRatioF());
    if (stretch_)
        painter.drawImage(rect(), drawn);
    else
        painter.drawImage(QRect(QPoint(0, 0), image_.size()), drawn);
}

} // namespace forms
