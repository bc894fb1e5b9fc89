// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/inputmethod.h"

#include "textbox/lineview.h"
#include "textbox/textboundaries.h"
#include "textbox/textmodel.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>

#include <algorithm>

namespace textbox {
namespace {

// How much text input methods see on each side of the caret.
constexpr qsizetype surroundingReach = 1024;

} // namespace

InputMethod::InputMethod(TextModel& model, LineView& view)
    : model_(model)
    , view_(view)
{
}

void InputMethod::edit(const QInputMethodEvent& event)
{
    const QString commit = event.commitString();
    if (event.replacementLength() > 0) {
        const qsizetype start = model_.caret() + event.replacementStart();
        model_.replace(start, start + event.replacementLength(), commit, EditKind::Typing);
    } else if (!commit.isEmpty()) {
        model_.replaceSelection(commit, EditKind::Typing);
    }
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Selection)
            model_.select(attribute.start, qsizetype(attribute.start) + attribute.length);
    }
}

void InputMethod::compose(const QInputMethodEvent& event)
{
    LineView::Preedit preedit;
    preedit.text = event.preeditString();
    preedit.cursor = int(preedit.text.size());
    bool formatted = false;
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::TextFormat: {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid() && attribute.length > 0) {
                preedit.formats << QTextLayout::FormatRange{attribute.start, attribute.length,
                                                            format};
                formatted = true;
            }
            break;
        }
        case QInputMethodEvent::Cursor:
            preedit.cursor = attribute.length > 0 ? attribute.start : -1;
            break;
        default:
            break;
        }
    }
    if (!formatted && !preedit.text.isEmpty()) {
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        preedit.formats << QTextLayout::FormatRange{0, int(preedit.text.size()), underline};
    }
    view_.setPreedit(std::move(preedit));
}

bool InputMethod::commit()
{
    if (view_.preedit().text.isEmpty())
        return false;
    QGuiApplication::inputMethod()->commit();
    // An input method that commits nothing leaves no composition behind either.
    if (view_.preedit().text.isEmpty())
        return false;
    view_.setPreedit({});
    return true;
}

std::optional<QVariant> InputMethod::query(Qt::InputMethodQuery query, int caretWidth) const
{
    const QString& text = model_.text();
    const qsizetype caret = model_.caret();
    // What input methods see of the text: a stretch around the caret, found only when asked.
    const auto surrounding = [&] {
        return std::pair(boundaries::graphemeAtOrBefore(text, caret - surroundingReach),
                         boundaries::graphemeAtOrAfter(text, caret + surroundingReach));
    };
    const auto local = [&](qsizetype position) {
        const auto [from, to] = surrounding();
        return int(std::clamp(position, from, to) - from);
    };
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImReadOnly:
        return false;
    case Qt::ImMaximumTextLength:
        return QVariant(); // no limit
    case Qt::ImCursorRectangle:
        return view_.caretRect(caretWidth);
    case Qt::ImAnchorRectangle: {
        const QRect anchor = view_.characterRect(text, model_.anchor());
        if (anchor.isEmpty())
            return view_.caretRect(caretWidth);
        return QRect(anchor.topLeft(), QSize(caretWidth, anchor.height()));
    }
    case Qt::ImAbsolutePosition:
        return int(caret);
    case Qt::ImCursorPosition:
        return local(caret);
    case Qt::ImAnchorPosition:
        return local(model_.anchor());
    case Qt::ImSurroundingText: {
        const auto [from, to] = surrounding();
        return text.mid(from, to - from);
    }
    case Qt::ImCurrentSelection: {
        const auto [from, to] = surrounding();
        const qsizetype start = std::clamp(model_.selectionStart(), from, to);
        const qsizetype end = std::clamp(model_.selectionEnd(), from, to);
        return text.mid(start, end - start);
    }
    case Qt::ImTextBeforeCursor: {
        const qsizetype from = surrounding().first;
        return text.mid(from, caret - from);
    }
    case Qt::ImTextAfterCursor:
        return text.mid(caret, surrounding().second - caret);
    default:
        return std::nullopt;
    }
}

} // namespace textbox
