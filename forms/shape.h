// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/color.h"
#include "look/geometry.h"

#include <QWidget>

#include <optional>

namespace forms {

class Form;

// A rectangle drawn on the form: a one-pixel outline inside its box, filled or not.
class Shape : public QWidget {
    Q_OBJECT

public:
    Shape(Form& form, QAnyStringView name);

    void setPlace(const look::Place& place) { setGeometry(place.pixels()); }
    void setBorderColor(look::Color color);
    // Solid fill in `color`; without it the rectangle is an outline only.
    void setSolidFill(look::Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    look::Color border_ = look::colors::windowText;
    std::optional<look::Color> fill_;
};

// A straight line between two points, one pixel wide.
class Line : public QWidget {
    Q_OBJECT

public:
    Line(Form& form, QAnyStringView name);

    // The ends, in twips.
    void setEnds(int x1, int y1, int x2, int y2);
    void setBorderColor(look::Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    look::Color color_ = look::colors::windowText;
};

} // namespace forms
