// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>

#include <vector>

namespace artwork {

// A smooth closed outline through hand-placed points (a Catmull-Rom curve), with the signed
// distance to it: for shapes too specific for a Blob, such as a lung.
class Outline {
public:
    explicit Outline(const std::vector<QPointF>& knots);

    // Negative inside, in picture units.
    double distance(QPointF p) const;

private:
    std::vector<QPointF> points_;
};

} // namespace artwork
