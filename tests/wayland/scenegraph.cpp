// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "scenegraph.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// "(107, 389) -> (500, 606)": from the top left corner to past the bottom right one.
QRect rectangle(const QRegularExpressionMatch& match, int first)
{
    // The four captured groups starting at `first` are left, top, right and bottom, so `at` counts
    // from 0 within them.
    const auto at = [&](int index) {
        return match.captured(first + index).toInt();
    };
    // QRect's corner constructor takes the last pixel inside, while weston prints the one past it:
    // (107, 389) -> (500, 606) ends at (499, 605) and is 393 by 217.
    return QRect(QPoint(at(0), at(1)), QPoint(at(2) - 1, at(3) - 1));
}

} // namespace

QList<SceneView> parseSceneGraph(const QString& text)
{
    static const QRegularExpression view(
        uR"(^\s*View \d+ \(role ([^,]+), PID \d+, surface ID \d+, top-level window '(.*)'(?: of ([^,]+))?, 0x[0-9a-f]+\):$)"_s);
    static const QRegularExpression corners(uR"(\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"_s);
    QList<SceneView> views;
    SceneView* current = nullptr;
    for (const QString& line : text.split(u'\n')) {
        if (const QRegularExpressionMatch match = view.match(line); match.hasMatch()) {
            views.append({match.captured(1), match.captured(2), match.captured(3), {}, {}});
            // Taken anew after each append, since growing the list may move its elements and leave
            // an older pointer dangling.
            current = &views.last();
            continue;
        }
        if (line.contains(u"View "_s)) {
            current = nullptr; // a panel, a background, a cursor: not a window
            continue;
        }
        if (!current)
            continue;
        const QString item = line.trimmed();
        const QRegularExpressionMatch match = corners.match(item);
        // "[fully opaque]" copies the rectangle as it stands, so it relies on the position line
        // having come first.
        if (item.startsWith(u"position:"_s) && match.hasMatch())
            current->rect = rectangle(match, 1);
        else if (item == u"[fully opaque]"_s)
            current->opaque = current->rect;
        else if (item.startsWith(u"[opaque:"_s) && match.hasMatch())
            current->opaque = rectangle(match, 1);
    }
    return views;
}

const SceneView* findView(const QList<SceneView>& views,
                          const std::function<bool(const SceneView&)>& matches)
{
    const auto found = std::ranges::find_if(views, matches);
    // The pointer leads into the caller's list and is good only while that list lives unchanged.
    return found == views.end() ? nullptr : &*found;
}

bool hasTitleBar(const SceneView& view)
{
    // With 30 pixels above the opaque part and 5 below it, 30 > 5 means a title bar; equal margins
    // give false.
    return view.opaque.top() - view.rect.top() > view.rect.bottom() - view.opaque.bottom();
}
