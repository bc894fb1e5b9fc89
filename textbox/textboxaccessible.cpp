// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textboxaccessible.h"

#include "textbox/textboundaries.h"
#include "textbox/textbox.h"

#include <QAccessible>

#include <algorithm>
#include <utility>

namespace textbox {
namespace {

QAccessibleInterface* textBoxFactory(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(TextBox::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

TextBox* TextBoxAccessible::box() const
{
    return static_cast<TextBox*>(widget());
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = box()->accessibleName();
        return name.isEmpty() ? box()->toolTip() : name;
    }
    case QAccessible::Description: {
        const QString description = box()->accessibleDescription();
        return description.isEmpty() ? box()->toolTip() : description;
    }
    case QAccessible::Value:
        return box()->text();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.focusable = true;
    state.multiLine = false;
    state.passwordEdit = false;
    state.readOnly = false;
    return state;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString all = box()->text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype end =
        endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, start, all.size());
    return all.mid(start, end - start);
}

std::pair<int, int> TextBoxAccessible::pieceAt(int offset,
                                               QAccessible::TextBoundaryType boundaryType) const
{
    const QString all = box()->text();
    const qsizetype at = std::clamp<qsizetype>(offset, 0, all.size());
    switch (boundaryType) {
    case QAccessible::CharBoundary: {
        const qsizetype start = boundaries::graphemeAtOrBefore(all, at);
        return {int(start), int(boundaries::nextGrapheme(all, start))};
    }
    case QAccessible::WordBoundary: {
        const auto [start, end] = boundaries::wordAt(all, at);
        return {int(start), int(end)};
    }
    case QAccessible::SentenceBoundary: {
        const auto [start, end] = boundaries::sentenceAt(all, at);
        return {int(start), int(end)};
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    return {0, int(all.size())}; // one line
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    const auto [start, end] = pieceAt(offset, boundaryType);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    const int start = pieceAt(offset, boundaryType).first;
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    const int end = pieceAt(offset, boundaryType).second;
    if (end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QRect local = box()->characterRect(offset);
    if (local.isEmpty())
        return {};
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->positionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The caret goes past the end first, so that the view shows the start with what follows.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // Plain text: one run of no attributes.
    *startOffset = 0;
    *endOffset = std::max(characterCount(), offset);
    return QString();
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    box()->replaceRange(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    box()->replaceRange(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    box()->replaceRange(startOffset, endOffset, text);
}

} // namespace textbox
