// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/color.h"
#include "forms/geometry.h"

#include <QWidget>

#include <optional>

namespace forms {

class Form;

// A rectangle drawn on the form: a one-pixel outline inside its box, filled or not.
class Shape : public QWidget {
    Q_OBJECT

public:
    Shape(Form& form, QAnyStringView name);

    void setPlace(const Place& place) { setGeometry(place.pixels()); }
    void setBorderColor(Color color);
    // Solid fill in `color`; without it the rectangle is an outline only.
    void setSolidFill(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color border_ = colors::windowText;
    std::optional<Color> fill_;
};

// A straight line between two points, one pixel wide.
class Line : public QWidget {
    Q_OBJECT

public:
    Line(Form& form, QAnyStringView name);

    // The ends, in twips.
    void setEnds(int x1, int y1, int x2, int y2);
    void setBorderColor(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    Color color_ = colors::windowText;
};

} // namespace forms
