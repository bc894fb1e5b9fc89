// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Drives a text box and a line edit through the same steps, keys and mouse alike, and reads
// back after each what a user sees of either: the text, the caret, the selection, the
// clipboard, the primary selection and where the caret shows.
#include "textbox/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <type_traits>
#include <vector>

namespace sidebyside {

struct Step {
    enum class Kind { Key, Type, Click, DoubleClick, Press, Move, Release, Hold, Clipboard };

    Kind kind = Kind::Key;
    QKeyCombination key = {};
    QString text = {}; // typed, or put on the clipboard
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = {};
    // Where the pointer is: at the caret position `at` of the row's snippet, `dy` pixels down;
    // or, `beyond` set, `at` pixels past the right edge (left of the left edge when negative).
    int at = 0;
    int dy = 0;
    bool beyond = false;
    int times = 1; // done again and compared each time
};

inline Step key(QKeyCombination key, int times = 1)
{
    return {.kind = Step::Kind::Key, .key = key, .times = times};
}

inline Step typed(const QString& text, int times = 1)
{
    return {.kind = Step::Kind::Type, .text = text, .times = times};
}

inline Step click(int at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    return {.kind = Step::Kind::Click, .button = button, .modifiers = modifiers, .at = at};
}

inline Step doubleClick(int at)
{
    return {.kind = Step::Kind::DoubleClick, .at = at};
}

inline Step press(int at)
{
    return {.kind = Step::Kind::Press, .at = at};
}

// A move with the left button held.
inline Step drag(int at, int dy = 0, int times = 1)
{
    return {.kind = Step::Kind::Move, .at = at, .dy = dy, .times = times};
}

inline Step dragBeyond(int pixels, int times = 1)
{
    return {.kind = Step::Kind::Move, .at = pixels, .beyond = true, .times = times};
}

inline Step release()
{
    return {.kind = Step::Kind::Release};
}

// The pointer held still, with the button down, for `milliseconds`.
inline Step hold(int milliseconds)
{
    return {.kind = Step::Kind::Hold, .at = milliseconds};
}

inline Step clipboard(const QString& text)
{
    return {.kind = Step::Kind::Clipboard, .text = text};
}

// What a user sees of a box after a step.
struct Seen {
    QString text;
    int caret = 0;
    int selectionStart = -1;
    int selectionEnd = -1;
    QString clipboard;
    QString primary;
    int caretX = 0;

    // All of it but the text, which may be long, and the caret's x, which may be off by one.
    QString describe() const
    {
        return QStringLiteral("caret %1, selection %2..%3, clipboard \"%4\", primary \"%5\"")
            .arg(caret)
            .arg(selectionStart)
            .arg(selectionEnd)
            .arg(clipboard.left(40), primary.left(40));
    }
};

// Runs steps on one widget, a textbox::TextBox or a QLineEdit.
template <class Widget> class Driver {
public:
    explicit Driver(Widget& widget)
        : widget_(widget)
    {
    }

    // Where the caret position `at` shows, found as the box finds positions under the pointer;
    // -1 when it is not in view.
    static int xOf(const textbox::TextBox& box, int at)
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < box.width(); ++x) {
            if (box.positionAt({x, box.height() / 2}) == at) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return first < 0 ? -1 : (first + last) / 2;
    }

    // The point where a step points, on this widget.
    QPoint pointFor(const Step& step, int offset) const
    {
        const int y = widget_.height() / 2 + step.dy;
        if (step.beyond)
            return {step.at > 0 ? widget_.width() + step.at : step.at, y};
        if constexpr (std::is_same_v<Widget, textbox::TextBox>)
            return {xOf(widget_, offset + step.at), y};
        else
            return {}; // a line edit is pointed at where the box was
    }

    // Does `step` once, at `point` for the mouse.
    void perform(const Step& step, QPoint point)
    {
        switch (step.kind) {
        case Step::Kind::Key:
            QTest::keyClick(&widget_, step.key.key(), step.key.keyboardModifiers());
            break;
        case Step::Kind::Type:
            for (const QChar c : step.text)
                QTest::sendKeyEvent(QTest::Click, &widget_, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            break;
        case Step::Kind::Click:
            QTest::mouseClick(&widget_, step.button, step.modifiers, point);
            break;
        case Step::Kind::DoubleClick:
            QTest::mouseDClick(&widget_, Qt::LeftButton, {}, point);
            break;
        case Step::Kind::Press:
            QTest::mousePress(&widget_, Qt::LeftButton, {}, point);
            lastPoint_ = point;
            break;
        case Step::Kind::Move: {
            QMouseEvent move(QEvent::MouseMove, point, widget_.mapToGlobal(point), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&widget_, &move);
            lastPoint_ = point;
            break;
        }
        case Step::Kind::Release:
            QTest::mouseRelease(&widget_, Qt::LeftButton, {}, lastPoint_);
            break;
        case Step::Kind::Hold: {
            QElapsedTimer held;
            held.start();
            while (held.elapsed() < step.at)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            break;
        }
        case Step::Kind::Clipboard:
            QGuiApplication::clipboard()->setText(step.text);
            break;
        }
        settle();
    }

    Seen seen() const
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        Seen seen;
        seen.text = widget_.text();
        seen.caret = widget_.cursorPosition();
        if (widget_.hasSelectedText()) {
            seen.selectionStart = widget_.selectionStart();
            seen.selectionEnd = widget_.selectionEnd();
        }
        seen.clipboard = clipboard->text();
        if (clipboard->supportsSelection())
            seen.primary = clipboard->text(QClipboard::Selection);
        seen.caretX = widget_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        return seen;
    }

    // A line edit scrolls as it paints, which a window does after every event.
    void settle()
    {
        if constexpr (std::is_same_v<Widget, QLineEdit>)
            widget_.repaint();
    }

private:
    Widget& widget_;
    QPoint lastPoint_;
};

} // namespace sidebyside
