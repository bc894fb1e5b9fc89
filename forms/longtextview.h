#pragma once

#include <QPointF>
#include <QTextLayout>

class QLineEdit;
class QPainter;

namespace forms {

// What a single-line box shows of a text too long for Qt to lay out at typing speed: only the
// stretch around the caret, laid out on its own. A line edit lays out and paints its whole text
// on every change, which for a pasted megabyte takes the better part of a second.
class LongTextView {
public:
    // Texts longer than this are shown through the view.
    static constexpr qsizetype threshold = 2048;

    // Lays out the stretch of `box`'s text around its caret, placed in its contents rectangle.
    explicit LongTextView(const QLineEdit& box);

    void paint(QPainter& painter) const;
    // The text position under a point of the box.
    int positionAt(QPointF point) const;

private:
    const QLineEdit& box_;
    QTextLayout layout_;
    QRectF area_;
    QPointF origin_;
    qsizetype start_ = 0;
};

} // namespace forms
