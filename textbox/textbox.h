// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "textbox/caretblink.h"
#include "textbox/inputmethod.h"
#include "textbox/lineview.h"
#include "textbox/textdirection.h"
#include "textbox/textmodel.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QWidget>

#include <vector>

class QMenu;
class QStyleOptionFrame;

namespace textbox {

// A single-line text box of unlimited length: it keeps its text, lays out only the stretch in
// view and edits the same way at any length, where a line edit lays out and paints all of its
// text on every change. textChanged() is emitted at once whenever the text changes, by the user
// or by code. Enter, Escape, Tab and the Up and Down arrows are left to the window. Screen
// readers see it once installAccessibility() has run (textboxaccessible.h).
class TextBox : public QWidget {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return model_.text(); }
    // Replaces the text, caret at its end and nothing selected; the undo history starts anew.
    void setText(const QString& text);
    // The caret's offset; setting it leaves nothing selected.
    int cursorPosition() const { return int(model_.caret()); }
    void setCursorPosition(int offset);

    // Editing, as the keys, the mouse and the context menu do it.
    QString selectedText() const { return model_.selectedText(); }
    bool hasSelectedText() const { return model_.hasSelection(); }
    // The start of the selection, or -1 when nothing is selected.
    int selectionStart() const;
    int selectionEnd() const;
    // Selects `length` units from `start`, the caret at the far end (before `start` when
    // `length` is negative).
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    void cut();
    void copy() const;
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    void undo();
    void redo();
    bool isUndoAvailable() const { return model_.history().canUndo(); }
    bool isRedoAvailable() const { return model_.history().canRedo(); }
    // Whether the last edit was too large for the undo history.
    bool undoOverflowed() const { return model_.history().overflowed(); }
    // Replaces the selection, or inserts at the caret.
    void insert(const QString& text);
    // Deletes the selection, else the character cluster after the caret.
    void del();
    // Deletes the selection, else the code point before the caret.
    void backspace();
    // Deletes all of the text, as one step that can be undone.
    void clear();
    // Replaces text[start, end) as one step that can be undone, caret after the new text.
    void replaceRange(int start, int end, const QString& text);

    // The context menu that a right-click shows; `parent` owns it.
    QMenu* createContextMenu(QWidget* parent);

    // The box rectangle of the character at `position`, empty when it is out of view.
    QRect characterRect(int position) const;
    // The caret position under a point of the box, -1 outside the text in view.
    int positionAt(QPoint point) const;
    // The stretch of the text that is laid out now, around what is in view.
    std::pair<int, int> laidOutStretch() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    void textChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    struct Snapshot {
        qsizetype caret;
        qsizetype anchor;
    };
    struct TextEdit {
        qsizetype position;
        QString removed;
        QString inserted;
    };

    // Runs an operation on the model, then brings the view, the input method and screen
    // readers up to date and emits textChanged() when the text changed: the one way any change
    // goes.
    template <class Operation> void perform(Operation&& operation);
    void settle(Snapshot before);
    // Handles an editing key; false for keys the box leaves to the window.
    bool handleKey(const QKeyEvent& event);
    // Moves the caret as a key does, extending the selection when `select`.
    void moveCaretTo(qsizetype position, bool select);
    // Moves the caret a character as Right (`onwards`) or Left does: the way the text reads,
    // or to the end of the selection it leaves where the platform's keys say so.
    void moveByChar(bool onwards, bool select);
    // Moves the caret to the start of the next word or of this one (Ctrl+arrows).
    void moveByWord(bool forward, bool select);
    void removeRange(qsizetype start, qsizetype end, EditKind kind);
    // Selects text[start, end), copies it to the clipboard and deletes it, as Ctrl+K does.
    void killToClipboard(qsizetype start, qsizetype end);
    // Offers the selection to the window system's primary selection, as X11 has it.
    void offerSelection() const;

    void initPanel(QStyleOptionFrame& panel) const;
    void drawPanel(QPainter& painter, const QStyleOptionFrame& panel) const;
    // The rectangle inside the frame, and the line of text in it.
    QRect textRect() const;
    QRect lineRect() const;
    // Repaints what is inside the frame.
    void updateText();
    // Lays out what is in view for the current text and caret.
    void arrange() const;
    int caretWidth() const;
    void moveDropCaret(QPointF point);
    // Ends an input method's composition, as clicking or leaving the box does.
    void commitPreedit();

    TextModel model_;
    TextDirection direction_;
    mutable LineView view_;
    InputMethod inputMethod_{model_, view_};
    CaretBlink blink_;
    std::vector<TextEdit> pendingEdits_; // for screen readers, sent once the operation is done
    bool edited_ = false;
    QPoint pressPoint_; // where a mouse button went down last
    QElapsedTimer tripleClick_;
    QPoint tripleClickPoint_;
};

} // namespace textbox
