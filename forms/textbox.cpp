#include "forms/textbox.h"

#include "forms/form.h"
#include "forms/keys.h"

#include "forms/longtextview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>

#include <limits>

namespace forms {

TextBox::TextBox(Form& form, QAnyStringView name)
    : QLineEdit(form.clientArea())
{
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // textChanged, unlike textEdited, also comes when code assigns the text, and synchronously.
    connect(this, &QLineEdit::textChanged, this, [this] {
        fitViewToText();
        Q_EMIT Change();
    });
}

void TextBox::setBackColor(Color color)
{
    colors_.setBackground(color);
}

void TextBox::setToolTipText(const QString& text)
{
    setToolTip(text);
    setAccessibleName(text);
}

void TextBox::setAlignment(Alignment alignment)
{
    QLineEdit::setAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::setSelStart(int offset)
{
    deselect();
    setCursorPosition(offset);
}

void TextBox::setText(const QString& text)
{
    expectLength(text.size());
    QLineEdit::setText(text);
    fitViewToText();
}

void TextBox::expectLength(qsizetype length)
{
    if (length > LongTextView::threshold && !longText_) {
        longText_ = true;
        setEchoMode(QLineEdit::NoEcho); // the line edit keeps the text but lays none of it out
    }
}

void TextBox::fitViewToText()
{
    const bool fitsLong = text().size() > LongTextView::threshold;
    if (fitsLong == longText_)
        return;
    longText_ = fitsLong;
    setEchoMode(longText_ ? QLineEdit::NoEcho : QLineEdit::Normal);
}

namespace {

qsizetype clipboardLength(QClipboard::Mode mode = QClipboard::Clipboard)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data && data->hasText() ? data->text().size() : 0;
}

} // namespace

bool TextBox::event(QEvent* event)
{
    colors_.handle(*event);
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    keys_.press(*event);
    Q_EMIT KeyDown(virtualKeyCode(*event));
    if (event->matches(QKeySequence::Paste))
        expectLength(text().size() + clipboardLength());
    if (longText_ && handleLongTextKey(*event))
        return;
    QLineEdit::keyPressEvent(event);
}

bool TextBox::handleLongTextKey(const QKeyEvent& event)
{
    // Without a layout of its own the line edit neither copies nor steps the caret.
    if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
        if (hasSelectedText()) {
            QGuiApplication::clipboard()->setText(selectedText());
            if (event.matches(QKeySequence::Cut) && !isReadOnly())
                del();
        }
        return true;
    }
    const bool forward =
        event.matches(QKeySequence::MoveToNextChar) || event.matches(QKeySequence::SelectNextChar);
    const bool backward = event.matches(QKeySequence::MoveToPreviousChar) ||
                          event.matches(QKeySequence::SelectPreviousChar);
    if (!forward && !backward)
        return false;
    const QString& content = text();
    int to = cursorPosition();
    if (forward && to < content.size())
        to += to + 1 < content.size() && content[to].isHighSurrogate() ? 2 : 1;
    else if (backward && to > 0)
        to -= to > 1 && content[to - 1].isLowSurrogate() ? 2 : 1;
    if (event.matches(QKeySequence::SelectNextChar) ||
        event.matches(QKeySequence::SelectPreviousChar)) {
        const int anchor = !hasSelectedText()                     ? cursorPosition()
                           : cursorPosition() == selectionStart() ? selectionEnd()
                                                                  : selectionStart();
        setSelection(anchor, to - anchor);
    } else {
        setCursorPosition(to);
    }
    return true;
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    if (keys_.release(*event))
        Q_EMIT KeyUp(virtualKeyCode(*event));
    QLineEdit::keyReleaseEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    keys_.clear();
    QLineEdit::focusOutEvent(event);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    if (!longText_) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    LongTextView(*this).paint(painter);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    if (!longText_ || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int at = LongTextView(*this).positionAt(event->position());
    if (event->modifiers() & Qt::ShiftModifier) {
        dragAnchor_ = hasSelectedText() ? selectionStart() : cursorPosition();
        setSelection(dragAnchor_, at - dragAnchor_);
    } else {
        dragAnchor_ = at;
        setCursorPosition(at);
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!longText_ || !(event->buttons() & Qt::LeftButton)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const int at = LongTextView(*this).positionAt(event->position());
    setSelection(dragAnchor_, at - dragAnchor_);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (longText_)
        selectAll();
    else
        QLineEdit::mouseDoubleClickEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    expectLength(text().size() + clipboardLength());
    QLineEdit::contextMenuEvent(event);
    fitViewToText();
}

void TextBox::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    expectLength(text().size() + (data && data->hasText() ? data->text().size() : 0));
    QLineEdit::dropEvent(event);
    fitViewToText();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    expectLength(text().size() + event->commitString().size());
    QLineEdit::inputMethodEvent(event);
    fitViewToText();
}

} // namespace forms
