#include "forms/longtextview.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace forms {
namespace {

// Enough text on either side of the caret to fill any box.
constexpr qsizetype before = 512;
constexpr qsizetype after = 256;
// The line edit's own gap between its frame and the text.
constexpr int margin = 2;

} // namespace

LongTextView::LongTextView(const QLineEdit& box)
    : box_(box)
{
    const QString& text = box.text();
    const qsizetype caret = box.cursorPosition();
    start_ = std::max<qsizetype>(0, caret - before);
    const qsizetype end = std::min(text.size(), caret + after);

    layout_.setText(text.mid(start_, end - start_));
    layout_.setFont(box.font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    layout_.endLayout();

    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    area_ = box.style()
                ->subElementRect(QStyle::SE_LineEditContents, &panel, &box)
                .adjusted(margin, 0, -margin, 0);

    // The caret stays in sight: at its place while the text before it fits, else near the
    // right, with as much as a third of the box still showing what follows it.
    const qreal caretX = line.cursorToX(int(caret - start_));
    const qreal following = std::min(line.naturalTextWidth() - caretX, area_.width() / 3);
    const qreal shift = start_ == 0 && caretX < area_.width() - following
                            ? 0
                            : area_.width() - 1 - caretX - following;
    origin_ = {area_.left() + shift, area_.top() + (area_.height() - line.height()) / 2};
}

void LongTextView::paint(QPainter& painter) const
{
    QVector<QTextLayout::FormatRange> selections;
    if (box_.hasSelectedText()) {
        const qsizetype from = std::max<qsizetype>(box_.selectionStart() - start_, 0);
        const qsizetype to =
            std::min<qsizetype>(box_.selectionEnd() - start_, layout_.text().size());
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = int(from);
            range.length = int(to - from);
            range.format.setBackground(box_.palette().brush(QPalette::Highlight));
            range.format.setForeground(box_.palette().brush(QPalette::HighlightedText));
            selections.append(range);
        }
    }
    painter.save();
    painter.setClipRect(area_);
    painter.setPen(box_.palette().color(QPalette::Text));
    layout_.draw(&painter, origin_, selections, area_);
    if (box_.hasFocus())
        layout_.drawCursor(&painter, origin_, int(box_.cursorPosition() - start_));
    painter.restore();
}

int LongTextView::positionAt(QPointF point) const
{
    const QTextLine line = layout_.lineAt(0);
    return int(start_ + line.xToCursor(point.x() - origin_.x()));
}

} // namespace forms
