// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/geometry.h"

#include <QImage>
#include <QWidget>

namespace forms {

class Form;

// A picture drawn on the form. Stretched, it fills its box whatever its own proportions. On a
// high-density screen it is drawn from a source of twice the size, where there is one.
class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(Form& form, QAnyStringView name);

    void setPlace(const look::Place& place) { setGeometry(place.pixels()); }
    void setStretch(bool stretch);
    // The picture in `file`, and its twice-the-size source "name@2x.ext" beside it if any.
    void setPicture(const QString& file);
    const QImage& picture() const { return image_; }
    // The source drawn at `devicePixelRatio`.
    const QImage& source(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QImage doubleSize_;
    bool stretch_ = false;
};

} // namespace forms
