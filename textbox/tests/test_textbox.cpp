// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The text box: editing by keys, mouse, menu, input methods and screen readers, the same at a
// few characters and at megabytes, offscreen and (test_textbox_x11) on an X server.
#include "markedtext.h"
#include "textbox/accessibleevents.h"
#include "textbox/edithistory.h"
#include "textbox/textbox.h"
#include "textbox/textboxaccessible.h"
#include "textboxwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Text around the snippet of a row: nothing, words, or emoji of every kind, so that the
// stretch laid out ends among surrogate pairs and clusters.
QString padding(const QString& unit, qsizetype atLeast)
{
    QString text;
    while (text.size() < atLeast)
        text += unit;
    return text;
}

struct Surroundings {
    QString before;
    QString after;
};

QList<std::pair<const char*, Surroundings>> lengths()
{
    return {
        {"short", {}},
        {"long", {padding(u"абв где "_s, 3000), u" "_s + padding(u"ёжз ийк "_s, 3000)}},
        {"emoji",
         {padding(u"😀👩‍🔬🇷🇺 "_s, 3000),
          u" "_s + padding(u"🇷🇺👩‍🔬😀 "_s, 3000)}},
    };
}

QKeySequence binding(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key).value(0);
}

const QString mebibyte(1 << 20, u'ж');
const QString fourMebibytes(4 << 20, u'ж');

// The screen reader's side: every accessibility event the boxes send, as plain values.
struct SeenEvent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    int position = -1;
    QString removed;
    QString inserted;
    int selectionStart = -1;
    int selectionEnd = -1;
};
std::vector<SeenEvent> seenEvents;

void recordEvent(QAccessibleEvent* event)
{
    SeenEvent seen;
    seen.type = event->type();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
        seen.position = insert->changePosition();
        seen.inserted = insert->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
        seen.position = remove->changePosition();
        seen.removed = remove->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        seen.position = update->changePosition();
        seen.removed = update->textRemoved();
        seen.inserted = update->textInserted();
        break;
    }
    case QAccessible::TextCaretMoved:
        seen.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        break;
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        seen.position = selection->cursorPosition();
        seen.selectionStart = selection->selectionStart();
        seen.selectionEnd = selection->selectionEnd();
        break;
    }
    default:
        break;
    }
    seenEvents.push_back(seen);
}

// A plain key event, to see whether the box took it.
bool accepted(QWidget& widget, QEvent::Type type, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

} // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TextBoxWindow> window_;

    textbox::TextBox& box() { return window_->box; }

    void setState(textbox::TextBox& target, const MarkedText& state)
    {
        target.setText(state.text);
        target.setSelection(int(state.anchor), int(state.caret - state.anchor));
    }

    // The box's text, caret and anchor.
    static std::tuple<QString, int, int> stateOf(const textbox::TextBox& target)
    {
        const int anchor = !target.hasSelectedText() ? target.cursorPosition()
                           : target.cursorPosition() == target.selectionStart()
                               ? target.selectionEnd()
                               : target.selectionStart();
        return {target.text(), target.cursorPosition(), anchor};
    }

    static std::tuple<QString, int, int> stateOf(const MarkedText& marked)
    {
        return {marked.text, int(marked.caret), int(marked.anchor)};
    }

    QMenu* openContextMenu()
    {
        const QPoint at = box().rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box().mapToGlobal(at));
        QApplication::sendEvent(&box(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private Q_SLOTS:
    void init()
    {
        window_ = std::make_unique<TextBoxWindow>();
        window_->show();
        window_->activateWindow(); // with no window manager to do it
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        box().setFocus();
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window_.reset();
    }

    // Every editing key, at each length.
    void editingKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        struct Row {
            const char* name;
            QKeySequence keys;
            QString start;
            QString expected;
        };
        using K = QKeySequence;
        const Row rows[] = {
            {"right", binding(K::MoveToNextChar), u"ab|cd"_s, u"abc|d"_s},
            {"right from a selection", binding(K::MoveToNextChar), u"a^bc|d"_s, u"abcd|"_s},
            {"right over a surrogate pair", binding(K::MoveToNextChar), u"a|😀b"_s, u"a😀|b"_s},
            {"right over a joined emoji", binding(K::MoveToNextChar), u"a|👩‍🔬b"_s,
             u"a👩‍🔬|b"_s},
            {"right over a combining mark", binding(K::MoveToNextChar), u"a|e\u0301b"_s,
             u"ae\u0301|b"_s},
            {"left", binding(K::MoveToPreviousChar), u"ab|cd"_s, u"a|bcd"_s},
            {"left over a flag", binding(K::MoveToPreviousChar), u"x🇷🇺|y"_s, u"x|🇷🇺y"_s},
            {"shift+right", binding(K::SelectNextChar), u"ab|cd"_s, u"ab^c|d"_s},
            {"shift+left", binding(K::SelectPreviousChar), u"ab|cd"_s, u"a|b^cd"_s},
            {"shift+left over a surrogate pair", binding(K::SelectPreviousChar), u"a😀|b"_s,
             u"a|😀^b"_s},
            {"next word", binding(K::MoveToNextWord), u"foo b|ar baz"_s, u"foo bar |baz"_s},
            {"previous word", binding(K::MoveToPreviousWord), u"foo bar b|az"_s, u"foo bar |baz"_s},
            {"previous word from its start", binding(K::MoveToPreviousWord), u"foo bar |baz"_s,
             u"foo |bar baz"_s},
            {"select next word", binding(K::SelectNextWord), u"foo |bar baz"_s, u"foo ^bar |baz"_s},
            {"select previous word", binding(K::SelectPreviousWord), u"foo bar| baz"_s,
             u"foo |bar^ baz"_s},
            {"home", binding(K::MoveToStartOfLine), u"foo b|ar"_s, u"«foo bar"_s},
            {"end", binding(K::MoveToEndOfLine), u"f|oo bar"_s, u"foo bar»"_s},
            {"shift+home", binding(K::SelectStartOfLine), u"foo b|ar"_s, u"«foo b^ar"_s},
            {"shift+end", binding(K::SelectEndOfLine), u"f|oo"_s, u"f^oo»"_s},
            {"ctrl+home", binding(K::MoveToStartOfDocument), u"foo b|ar"_s, u"«foo bar"_s},
            {"ctrl+end", binding(K::MoveToEndOfDocument), u"f|oo bar"_s, u"foo bar»"_s},
            {"select all", binding(K::SelectAll), u"ab|c"_s, u"‹abc»"_s},
            {"delete", binding(K::Delete), u"ab|cd"_s, u"ab|d"_s},
            {"delete a selection", binding(K::Delete), u"a^bc|d"_s, u"a|d"_s},
            {"delete a surrogate pair", binding(K::Delete), u"a|😀b"_s, u"a|b"_s},
            {"delete a joined emoji", binding(K::Delete), u"a|👩‍🔬b"_s, u"a|b"_s},
            {"backspace", QKeySequence(Qt::Key_Backspace), u"ab|cd"_s, u"a|cd"_s},
            {"backspace a surrogate pair", QKeySequence(Qt::Key_Backspace), u"a😀|b"_s, u"a|b"_s},
            {"backspace a combining mark alone", QKeySequence(Qt::Key_Backspace), u"ae\u0301|b"_s,
             u"ae|b"_s},
            {"backspace a selection", QKeySequence(Qt::Key_Backspace), u"a|bc^d"_s, u"a|d"_s},
            {"ctrl+delete", binding(K::DeleteEndOfWord), u"foo b|ar baz"_s, u"foo b|baz"_s},
            {"ctrl+delete a selection", binding(K::DeleteEndOfWord), u"fo^o b|ar"_s, u"fo|ar"_s},
            {"ctrl+backspace", binding(K::DeleteStartOfWord), u"foo bar b|az"_s, u"foo bar |az"_s},
            {"ctrl+backspace at a word's start", binding(K::DeleteStartOfWord), u"foo bar |baz"_s,
             u"foo |baz"_s},
            {"typing", QKeySequence(Qt::Key_A), u"ab|cd"_s, u"aba|cd"_s},
            {"typing over a selection", QKeySequence(Qt::Key_A), u"a^bc|d"_s, u"aa|d"_s},
            {"up does nothing", QKeySequence(Qt::Key_Up), u"ab|cd"_s, u"ab|cd"_s},
            {"down does nothing", QKeySequence(Qt::Key_Down), u"a^bc|d"_s, u"a^bc|d"_s},
            {"escape does nothing", QKeySequence(Qt::Key_Escape), u"ab|cd"_s, u"ab|cd"_s},
        };
        for (const auto& [length, around] : lengths()) {
            for (const Row& row : rows) {
                if (row.keys.isEmpty())
                    continue; // no such key on this platform
                QTest::addRow("%s, %s", row.name, length)
                    << around.before << around.after << row.keys << row.start << row.expected;
            }
        }
    }

    void editingKeys()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        const MarkedText initial = unmark(start, before, after);
        const MarkedText wanted = unmark(expected, before, after);
        setState(box(), initial);
        QCOMPARE(stateOf(box()), stateOf(initial));
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QTest::keySequence(&box(), keys);
        QCOMPARE(stateOf(box()), stateOf(wanted));
        QCOMPARE(changes.count(), wanted.text == initial.text ? 0 : 1);
        // What is laid out stays around the caret and bounded, whatever the length.
        const auto [from, to] = box().laidOutStretch();
        QVERIFY(from <= box().cursorPosition() && box().cursorPosition() <= to);
        QVERIFY2(to - from < 2048, qPrintable(u"%1 to %2"_s.arg(from).arg(to)));
    }

    void clipboardKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        for (const auto& [length, around] : lengths())
            QTest::newRow(length) << around.before << around.after;
    }

    void clipboardKeys()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        setState(box(), unmark(u"ab^cd|ef"_s, before, after));
        QTest::keySequence(&box(), binding(QKeySequence::Copy));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"cd"_s);
        QCOMPARE(stateOf(box()), stateOf(unmark(u"ab^cd|ef"_s, before, after)));

        QTest::keySequence(&box(), binding(QKeySequence::Cut));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"cd"_s);
        QCOMPARE(stateOf(box()), stateOf(unmark(u"ab|ef"_s, before, after)));

        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QGuiApplication::clipboard()->setText(u"ЖЗ😀"_s);
        QTest::keySequence(&box(), binding(QKeySequence::Paste));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"abЖЗ😀|ef"_s, before, after)));
        QCOMPARE(changes.count(), 1);

        QTest::keySequence(&box(), binding(QKeySequence::Undo));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"ab|ef"_s, before, after)));
        QTest::keySequence(&box(), binding(QKeySequence::Undo));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"ab^cd|ef"_s, before, after)));
        QTest::keySequence(&box(), binding(QKeySequence::Redo));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"ab|ef"_s, before, after)));
        QCOMPARE(changes.count(), 4);
    }

    // What the box took over from the line edit's long-text mode: a pasted megabyte is
    // edited like any text.
    void megabytePasteStaysEditable()
    {
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QGuiApplication::clipboard()->setText(mebibyte);
        QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box().text(), mebibyte);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(box().cursorPosition(), mebibyte.size());
        QVERIFY(!box().grab().isNull());

        QTest::keyClick(&box(), Qt::Key_A);
        QCOMPARE(box().text().size(), mebibyte.size() + 1);
        QTest::keyClick(&box(), Qt::Key_Backspace);
        QTest::keyClick(&box(), Qt::Key_Left);
        QTest::keyClick(&box(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(box().cursorPosition(), mebibyte.size() - 2);
        QCOMPARE(box().selectedText(), u"ж"_s);
        QTest::keyClick(&box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"ж"_s);
        QTest::keyClick(&box(), Qt::Key_Home);
        QCOMPARE(box().cursorPosition(), 0);
        QTest::keyClick(&box(), Qt::Key_Delete);
        QCOMPARE(box().text().size(), mebibyte.size() - 1);
        QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box().text(), mebibyte);

        box().setText(u"рак"_s);
        QCOMPARE(box().text(), u"рак"_s);
        QCOMPARE(box().laidOutStretch(), std::make_pair(0, 3));
        box().setText(mebibyte);
        QCOMPARE(box().text(), mebibyte);
        QCOMPARE(box().cursorPosition(), mebibyte.size());
    }

    void changeIsRaisedOncePerChange()
    {
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QString seen;
        connect(&box(), &textbox::TextBox::textChanged, this, [&] { seen = box().text(); });
        box().setText(u"абв"_s);
        QCOMPARE(changes.count(), 1); // at once, within setText
        QCOMPARE(seen, u"абв"_s);
        box().setText(u"абв"_s);
        box().setCursorPosition(1);
        box().selectAll();
        QCOMPARE(changes.count(), 1); // no change of the text, no Change
        box().insert(u"где"_s);       // replaces the selection: one change
        QCOMPARE(changes.count(), 2);
        QCOMPARE(seen, u"где"_s);
        box().clear();
        QCOMPARE(changes.count(), 3);
        QCOMPARE(seen, QString());
    }

    void changeComesFromNestedCalls()
    {
        QStringList seen;
        connect(&box(), &textbox::TextBox::textChanged, this, [&] {
            seen << box().text();
            if (box().text() == u"а"_s)
                box().setText(u"аневризма"_s); // as the lookup's display does
        });
        QTest::sendKeyEvent(QTest::Click, &box(), Qt::Key_unknown, u"а"_s, Qt::NoModifier);
        QCOMPARE(seen, QStringList({u"а"_s, u"аневризма"_s}));
        QCOMPARE(box().text(), u"аневризма"_s);
        QCOMPARE(box().cursorPosition(), 9);
    }

    void windowKeysAreLeftToTheWindow_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("enter") << Qt::Key_Return;
        QTest::newRow("keypad enter") << Qt::Key_Enter;
        QTest::newRow("escape") << Qt::Key_Escape;
        QTest::newRow("up") << Qt::Key_Up;
        QTest::newRow("down") << Qt::Key_Down;
    }

    void windowKeysAreLeftToTheWindow()
    {
        QFETCH(Qt::Key, key);
        setState(box(), unmark(u"а^б|в"_s));
        QVERIFY(!accepted(box(), QEvent::KeyPress, key));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"а^б|в"_s)));
        QVERIFY(accepted(box(), QEvent::KeyPress, Qt::Key_Left));
    }

    void tabMovesTheFocusOn()
    {
        box().setText(u"абв"_s);
        QTest::keyClick(&box(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &window_->other);
        QCOMPARE(box().text(), u"абв"_s);
        QTest::keyClick(&window_->other, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &box());
        QVERIFY(box().hasSelectedText()); // as a line edit, the text is selected on Tab
    }

    void typingUndoesAsALineEditDoes()
    {
        // Consecutive typing undoes at once; a different kind of edit or a caret move starts
        // a new step.
        QTest::keyClicks(&box(), u"abc"_s);
        QTest::keyClick(&box(), Qt::Key_Backspace);
        QTest::keyClicks(&box(), u"de"_s);
        QCOMPARE(box().text(), u"abde"_s);
        const QString afterUndo[] = {u"ab"_s, u"abc"_s, QString()};
        for (const QString& expected : afterUndo) {
            box().undo();
            QCOMPARE(box().text(), expected);
        }
        QVERIFY(!box().isUndoAvailable());
        box().redo();
        box().redo();
        QCOMPARE(box().text(), u"ab"_s);
        QVERIFY(box().isRedoAvailable());
        QTest::keyClick(&box(), Qt::Key_X); // a new edit drops what could be redone
        QVERIFY(!box().isRedoAvailable());

        box().setText(QString());
        QVERIFY(!box().isUndoAvailable()); // assigned text starts the history anew
        QTest::keyClicks(&box(), u"abc"_s);
        QTest::keyClick(&box(), Qt::Key_Left);
        QTest::keyClicks(&box(), u"de"_s);
        box().undo();
        QCOMPARE(stateOf(box()), stateOf(unmark(u"ab|c"_s)));
        box().undo();
        QCOMPARE(box().text(), QString());

        // Deleting forward and backward each undo together.
        setState(box(), unmark(u"abc|def"_s));
        QTest::keyClick(&box(), Qt::Key_Delete);
        QTest::keyClick(&box(), Qt::Key_Delete);
        QTest::keyClick(&box(), Qt::Key_Backspace);
        box().undo();
        QCOMPARE(stateOf(box()), stateOf(unmark(u"abc|f"_s)));
        box().undo();
        QCOMPARE(stateOf(box()), stateOf(unmark(u"abc|def"_s)));

        // Typing over a selection undoes with the selection back.
        setState(box(), unmark(u"a^bc|def"_s));
        QTest::keyClicks(&box(), u"XY"_s);
        box().undo();
        QCOMPARE(stateOf(box()), stateOf(unmark(u"a^bc|def"_s)));
        box().redo();
        QCOMPARE(stateOf(box()), stateOf(unmark(u"aXY|def"_s)));
    }

    void historyKeepsToItsCapacity()
    {
        textbox::EditHistory history(10);
        const auto step = [](const QString& text) {
            textbox::EditStep made;
            made.commands.push_back({textbox::EditCommand::Kind::Insert, 0, text});
            return made;
        };
        history.record(step(u"abcd"_s));
        history.record(step(u"efgh"_s));
        QCOMPARE(history.units(), 8);
        history.record(step(u"ijkl"_s)); // the oldest goes
        QCOMPARE(history.units(), 8);
        QVERIFY(history.undo());
        QVERIFY(history.undo());
        QVERIFY(!history.canUndo());
        QVERIFY(history.canRedo());
        history.record(step(u"0123456789A"_s)); // larger than it all: nothing can be undone
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo());
        QVERIFY(history.overflowed());
        QCOMPARE(history.units(), 0);
    }

    void anEditTooLargeToUndoGreysUndo()
    {
        QTest::keyClicks(&box(), u"abc"_s);
        const QString huge(textbox::EditHistory::defaultCapacity + 1, u'ж');
        QGuiApplication::clipboard()->setText(huge);
        box().paste();
        QCOMPARE(box().text().size(), huge.size() + 3);
        QVERIFY(!box().isUndoAvailable());
        QMenu* menu = box().createContextMenu(&box());
        QAction* undo = menu->findChild<QAction*>(u"edit-undo"_s);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!undo->toolTip().isEmpty()); // it says why
        delete menu;
        QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box().text().size(), huge.size() + 3);
    }

    void contextMenuEnablesWhatApplies_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("empty") << u"|"_s << QString() << false << QStringList();
        QTest::newRow("text, caret only")
            << u"аб|в"_s << QString() << false << QStringList({u"select-all"_s});
        QTest::newRow("a selection")
            << u"а^б|в"_s << QString() << false
            << QStringList({u"edit-cut"_s, u"edit-copy"_s, u"edit-delete"_s, u"select-all"_s});
        QTest::newRow("all selected, clipboard full")
            << u"^абв|"_s << u"x"_s << false
            << QStringList({u"edit-cut"_s, u"edit-copy"_s, u"edit-paste"_s, u"edit-delete"_s});
        QTest::newRow("after an edit")
            << u"аб|в"_s << QString() << true << QStringList({u"edit-undo"_s, u"select-all"_s});
    }

    void contextMenuEnablesWhatApplies()
    {
        QFETCH(QString, state);
        QFETCH(QString, clipboard);
        QFETCH(bool, edited);
        QFETCH(QStringList, enabled);
        const MarkedText marked = unmark(state);
        box().setText(marked.text);
        if (edited) {
            // One edit to undo and one to redo.
            box().setText(QString());
            box().insert(marked.text);
            box().insert(u"г"_s);
            box().undo();
        }
        box().setSelection(int(marked.anchor), int(marked.caret - marked.anchor));
        if (!clipboard.isEmpty())
            QGuiApplication::clipboard()->setText(clipboard);
        QMenu* menu = openContextMenu();
        QVERIFY(menu);
        QStringList actual;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled())
                actual << action->objectName();
        }
        if (edited)
            enabled << u"edit-redo"_s;
        actual.sort();
        enabled.sort();
        QCOMPARE(actual, enabled);
        menu->close();
    }

    // Each entry does what its key does, on the same text.
    void contextMenuActsAsTheKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        using K = QKeySequence;
        const std::tuple<const char*, QKeySequence> entries[] = {
            {"edit-undo", binding(K::Undo)},       {"edit-redo", binding(K::Redo)},
            {"edit-cut", binding(K::Cut)},         {"edit-copy", binding(K::Copy)},
            {"edit-paste", binding(K::Paste)},     {"edit-delete", binding(K::Delete)},
            {"select-all", binding(K::SelectAll)},
        };
        for (const auto& [length, around] : lengths()) {
            for (const auto& [action, keys] : entries)
                QTest::addRow("%s, %s", action, length)
                    << QString::fromLatin1(action) << keys << around.before << around.after;
        }
    }

    void contextMenuActsAsTheKeys()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const auto prepare = [&](textbox::TextBox& target) {
            setState(target, unmark(u"аб|вгд"_s, before, after));
            QTest::keyClicks(&target, u"xy"_s);
            QTest::keyClick(&target, Qt::Key_Left);
            QTest::keyClick(&target, Qt::Key_Z);
            target.undo(); // something to redo, and to undo still
            target.setSelection(int(before.size()) + 1, 2);
            QGuiApplication::clipboard()->setText(u"буфер"_s);
        };
        textbox::TextBox& byKeys = window_->other;
        prepare(byKeys);
        byKeys.setFocus();
        QSignalSpy changesByKeys(&byKeys, &textbox::TextBox::textChanged);
        QTest::keySequence(&byKeys, keys);
        const auto expected = stateOf(byKeys);
        const QString clipboardAfterKeys = QGuiApplication::clipboard()->text();

        box().setFocus();
        prepare(box());
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QMenu* menu = openContextMenu();
        QVERIFY(menu);
        QAction* entry = menu->findChild<QAction*>(action);
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        menu->close();
        QCOMPARE(stateOf(box()), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfterKeys);
        QCOMPARE(changes.count(), changesByKeys.count());
    }

    void middleClickPastesTheSelection()
    {
        setState(box(), unmark(u"аб|в"_s));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(u"буфер"_s);
        if (!clipboard->supportsSelection()) {
            // Without a primary selection there is nothing to paste, and nothing changes.
            QTest::mouseClick(&box(), Qt::MiddleButton, {}, box().rect().center());
            QCOMPARE(stateOf(box()), stateOf(unmark(u"аб|в"_s)));
            return;
        }
        clipboard->setText(u"выделение"_s, QClipboard::Selection);
        QTest::mouseClick(&box(), Qt::MiddleButton, {}, box().rect().center());
        QCOMPARE(stateOf(box()), stateOf(unmark(u"абвыделение|в"_s)));
    }

    void mouseSelects()
    {
        box().setText(u"foo bar baz"_s);
        const auto pointAt = [&](int position) {
            const QRect character = box().characterRect(position);
            return QPoint(character.left(), character.center().y());
        };
        QTest::mouseClick(&box(), Qt::LeftButton, {}, pointAt(4));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"foo |bar baz"_s)));
        QTest::mouseClick(&box(), Qt::LeftButton, Qt::ShiftModifier, pointAt(8));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"foo ^bar |baz"_s)));
        QTest::mousePress(&box(), Qt::LeftButton, {}, pointAt(1));
        QTest::mouseMove(&box(), pointAt(6));
        QMouseEvent drag(QEvent::MouseMove, pointAt(6), box().mapToGlobal(pointAt(6)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box(), &drag);
        QTest::mouseRelease(&box(), Qt::LeftButton, {}, pointAt(6));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"f^oo ba|r baz"_s)));
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) // offered for the middle button elsewhere
            QCOMPARE(clipboard->text(QClipboard::Selection), u"oo ba"_s);
        QTest::mouseDClick(&box(), Qt::LeftButton, {}, pointAt(5));
        QCOMPARE(box().selectedText(), u"bar"_s);
        QTest::mouseClick(&box(), Qt::LeftButton, {}, pointAt(5)); // a third click: all
        QCOMPARE(stateOf(box()), stateOf(unmark(u"‹foo bar baz»"_s)));
    }

    void dropInsertsWhereItFalls()
    {
        box().setText(u"абвгд"_s);
        const QRect third = box().characterRect(2);
        const QPoint at(third.left(), third.center().y());
        QMimeData data;
        data.setText(u"ЖЖ"_s);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box(), &move);
        QVERIFY(move.isAccepted());
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(stateOf(box()), stateOf(unmark(u"абЖЖ|вгд"_s)));
        QCOMPARE(changes.count(), 1);
    }

    void inputMethodCommitsAndComposes()
    {
        setState(box(), unmark(u"абв|"_s));
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        const QRect caretBefore = box().inputMethodQuery(Qt::ImCursorRectangle).toRect();

        QInputMethodEvent compose(u"гд"_s, {});
        QApplication::sendEvent(&box(), &compose);
        QCOMPARE(box().text(), u"абв"_s); // composing is no change yet
        QCOMPARE(changes.count(), 0);
        const QRect caretComposing = box().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(caretComposing.x() > caretBefore.x()); // the preedit shows at the caret
        window_->other.setFocus();                     // leaving ends the composition
        QCOMPARE(box().inputMethodQuery(Qt::ImCursorRectangle).toRect(), caretBefore);
        QCOMPARE(box().text(), u"абв"_s);
        box().setFocus();
        QApplication::sendEvent(&box(), &compose);

        QInputMethodEvent commit;
        commit.setCommitString(u"где"_s);
        QApplication::sendEvent(&box(), &commit);
        QCOMPARE(stateOf(box()), stateOf(unmark(u"абвгде|"_s)));
        QCOMPARE(changes.count(), 1);

        // A replacement around the caret, as input methods correct what was typed.
        QInputMethodEvent correct;
        correct.setCommitString(u"Ж"_s, -3, 2);
        QApplication::sendEvent(&box(), &correct);
        QCOMPARE(stateOf(box()), stateOf(unmark(u"абвЖ|е"_s)));
        QCOMPARE(changes.count(), 2);
    }

    void inputMethodQueries_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        for (const auto& [length, around] : lengths())
            QTest::newRow(length) << around.before << around.after;
    }

    void inputMethodQueries()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        setState(box(), unmark(u"аб^вг|де"_s, before, after));
        QVERIFY(box().testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(box().inputMethodQuery(Qt::ImEnabled).toBool());
        const auto hints = Qt::InputMethodHints(box().inputMethodQuery(Qt::ImHints).toInt());
        QCOMPARE(hints, Qt::ImhNone);
        QVERIFY(!box().inputMethodQuery(Qt::ImMaximumTextLength).isValid()); // no limit
        QCOMPARE(box().inputMethodQuery(Qt::ImFont).value<QFont>(), box().font());
        const QString surrounding = box().inputMethodQuery(Qt::ImSurroundingText).toString();
        QVERIFY(surrounding.size() <= 2100);
        const int caret = box().inputMethodQuery(Qt::ImCursorPosition).toInt();
        const int anchor = box().inputMethodQuery(Qt::ImAnchorPosition).toInt();
        QVERIFY(surrounding.mid(caret).startsWith(u"де"_s));
        QCOMPARE(surrounding.mid(anchor, caret - anchor), u"вг"_s);
        QCOMPARE(box().inputMethodQuery(Qt::ImCurrentSelection).toString(), u"вг"_s);
        QCOMPARE(box().inputMethodQuery(Qt::ImAbsolutePosition).toInt(), box().cursorPosition());
        QVERIFY(box().rect().intersects(box().inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    }

    void accessibleAsAnEditableText()
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), u"Введите термин"_s); // the tooltip
        QCOMPARE(accessible->text(QAccessible::Description), u"Введите термин"_s);
        box().setAccessibleName(u"Поиск"_s);
        QCOMPARE(accessible->text(QAccessible::Name), u"Поиск"_s);
        const QAccessible::State state = accessible->state();
        QVERIFY(state.editable);
        QVERIFY(state.focusable);
        QVERIFY(state.focused);
        QVERIFY(!state.passwordEdit);
        QVERIFY(!state.readOnly);

        box().setText(fourMebibytes + u"конец"_s);
        QVERIFY(!accessible->state().passwordEdit);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), fourMebibytes.size() + 5);
        QCOMPARE(text->text(int(fourMebibytes.size()) - 1, int(fourMebibytes.size()) + 2),
                 u"жко"_s);
        QCOMPARE(text->cursorPosition(), box().text().size());
        text->setCursorPosition(3);
        QCOMPARE(box().cursorPosition(), 3);
        text->setSelection(0, 1, 4);
        QCOMPARE(text->selectionCount(), 1);
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(1, 4));
        QCOMPARE(box().selectedText(), u"жжж"_s);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        // One word of four megabytes: found around the offset, not over the whole text.
        const QString word = text->textAtOffset(int(fourMebibytes.size()) + 2,
                                                QAccessible::WordBoundary, &start, &end);
        QCOMPARE(end, int(fourMebibytes.size()) + 5);
        QVERIFY(end - start <= 2048);
        QCOMPARE(word, box().text().mid(start, end - start));

        box().setText(u"a😀b"_s);
        QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), u"😀"_s);
        QCOMPARE(std::make_pair(start, end), std::make_pair(1, 3));
        QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), u"b"_s);
        QCOMPARE(text->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end), u"a"_s);
        QVERIFY(!text->characterRect(1).isEmpty());
        QCOMPARE(
            text->offsetAtPoint(box().mapToGlobal(box().characterRect(1).topLeft()) + QPoint(1, 1)),
            1);

        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable);
        editable->insertText(1, u"ЖЗ"_s);
        QCOMPARE(box().text(), u"aЖЗ😀b"_s);
        editable->deleteText(0, 1);
        QCOMPARE(box().text(), u"ЖЗ😀b"_s);
        editable->replaceText(2, 4, u"и"_s);
        QCOMPARE(box().text(), u"ЖЗиb"_s);
        QCOMPARE(changes.count(), 3);
        box().undo();
        QCOMPARE(box().text(), u"ЖЗ😀b"_s);
    }

    void screenReadersHearOfChanges()
    {
        seenEvents.clear();
        // Qt passes events on only while a screen reader listens: the box's own are caught.
        const textbox::AccessibleEventSink sink = textbox::setAccessibleEventSink(&recordEvent);
        const auto last = [](QAccessible::Event type) {
            for (auto seen = seenEvents.rbegin(); seen != seenEvents.rend(); ++seen) {
                if (seen->type == type)
                    return *seen;
            }
            return SeenEvent();
        };

        QTest::keyClicks(&box(), u"ab"_s);
        QCOMPARE(last(QAccessible::TextInserted).inserted, u"b"_s);
        QCOMPARE(last(QAccessible::TextInserted).position, 1);
        QTest::keyClick(&box(), Qt::Key_Backspace);
        QCOMPARE(last(QAccessible::TextRemoved).removed, u"b"_s);
        QCOMPARE(last(QAccessible::TextRemoved).position, 1);
        QTest::keyClick(&box(), Qt::Key_Left);
        QCOMPARE(last(QAccessible::TextCaretMoved).position, 0);
        QTest::keyClick(&box(), Qt::Key_Right, Qt::ShiftModifier);
        const SeenEvent selection = last(QAccessible::TextSelectionChanged);
        QCOMPARE(std::make_pair(selection.selectionStart, selection.selectionEnd),
                 std::make_pair(0, 1));
        QCOMPARE(selection.position, 1);
        QTest::keyClick(&box(), Qt::Key_X);
        const SeenEvent replaced = last(QAccessible::TextUpdated);
        QCOMPARE(replaced.removed, u"a"_s);
        QCOMPARE(replaced.inserted, u"x"_s);

        // Leaving the box drops its selection without a word: the screen reader, still on the
        // box, would say "text unselected" as the user goes.
        box().selectAll();
        seenEvents.clear();
        QTest::keyClick(&box(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &window_->other);
        QVERIFY(!box().hasSelectedText());
        QCOMPARE(last(QAccessible::TextSelectionChanged).type, QAccessible::InvalidEvent);

        // A huge change is told by its first stretch only.
        seenEvents.clear();
        QGuiApplication::clipboard()->setText(fourMebibytes);
        box().selectAll();
        box().paste();
        const SeenEvent pasted = last(QAccessible::TextUpdated);
        QCOMPARE(pasted.position, 0);
        QCOMPARE(pasted.removed, u"x"_s);
        QVERIFY(!pasted.inserted.isEmpty());
        QVERIFY(pasted.inserted.size() <= 4096);

        textbox::setAccessibleEventSink(sink);
    }

    // Each way in for a huge text finishes quickly and leaves an editable box. The bound is
    // generous: what it guards against is laying out the whole text, which takes seconds.
    void hugeTextArrivesQuickly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("ctrl+v") << u"ctrl+v"_s;
        QTest::newRow("context menu") << u"context menu"_s;
        QTest::newRow("shift+insert") << u"shift+insert"_s;
        QTest::newRow("drop") << u"drop"_s;
        QTest::newRow("input method") << u"input method"_s;
        QTest::newRow("undo of a clear") << u"undo"_s;
        QTest::newRow("assigned") << u"assigned"_s;
    }

    void hugeTextArrivesQuickly()
    {
        QFETCH(QString, path);
        box().setText(u"абв"_s);
        box().selectAll();
        QGuiApplication::clipboard()->setText(fourMebibytes);
        if (path == u"undo"_s) {
            box().setText(fourMebibytes);
            QTest::keyClick(&box(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&box(), Qt::Key_Delete);
            QCOMPARE(box().text(), QString());
        }
        QMimeData data;
        data.setText(fourMebibytes);
        QElapsedTimer timer;
        timer.start();
        if (path == u"ctrl+v"_s) {
            QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
        } else if (path == u"shift+insert"_s) {
            QTest::keyClick(&box(), Qt::Key_Insert, Qt::ShiftModifier);
        } else if (path == u"context menu"_s) {
            QMenu* menu = openContextMenu();
            QVERIFY(menu);
            menu->findChild<QAction*>(u"edit-paste"_s)->trigger();
            menu->close();
        } else if (path == u"drop"_s) {
            box().setText(QString());
            const QPoint at = box().rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box(), &drop);
        } else if (path == u"input method"_s) {
            QInputMethodEvent commit;
            commit.setCommitString(fourMebibytes);
            QApplication::sendEvent(&box(), &commit);
        } else if (path == u"undo"_s) {
            QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        } else {
            box().setText(fourMebibytes);
        }
        QVERIFY(!box().grab().isNull());
        QCoreApplication::processEvents();
        QVERIFY2(timer.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
        QCOMPARE(box().text(), fourMebibytes);

        // Still an ordinary text box.
        QTest::keyClick(&box(), Qt::Key_End);
        QTest::keyClick(&box(), Qt::Key_B);
        QCOMPARE(box().text().size(), fourMebibytes.size() + 1);
        QTest::keyClick(&box(), Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(box().text().size(), fourMebibytes.size() - 1023); // a word is taken in pieces
        QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box().text().size(), fourMebibytes.size() + 1);
        QTest::keyClick(&box(), Qt::Key_Home);
        QTest::keyClick(&box(), Qt::Key_Delete);
        QCOMPARE(box().text().size(), fourMebibytes.size());
        QVERIFY(box().laidOutStretch().second < 2048);
        QVERIFY(timer.elapsed() < 4000);
    }

    void theStretchNeverCutsACluster_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("surrogate pairs") << u"😀"_s;
        QTest::newRow("joined emoji") << u"👩‍🔬"_s;
        QTest::newRow("flags") << u"🇷🇺"_s;
        QTest::newRow("combining marks") << u"e\u0301\u0302"_s;
    }

    void theStretchNeverCutsACluster()
    {
        QFETCH(QString, unit);
        const QString text = padding(unit, 20000);
        box().setText(text);
        for (int caret = 0; caret < text.size(); caret += 997) {
            box().setCursorPosition(caret - caret % int(unit.size()));
            const auto [from, to] = box().laidOutStretch();
            QVERIFY(from % unit.size() == 0);
            QVERIFY(to % unit.size() == 0 || to == text.size());
            QVERIFY(to - from < 2048);
        }
    }

    // The box is drawn as a line edit is, and scrolls as it does.
    void looksAndScrollsLikeALineEdit()
    {
        QLineEdit line(window_.get());
        line.setGeometry(window_->other.geometry());
        line.setPalette(box().palette());
        line.show();
        box().setText(u"Словарь"_s);
        line.setText(u"Словарь"_s);
        window_->setFocus(); // neither shows a caret
        QCoreApplication::processEvents();
        QCOMPARE(box().grab().toImage(), line.grab().toImage());

        box().setFocus();
        box().setText(QString());
        line.clear();
        const auto caretX = [](const QWidget& widget) {
            return widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        const auto compare = [&](const char* step) {
            QVERIFY2(std::abs(caretX(box()) - caretX(line)) <= 1,
                     qPrintable(u"%1: %2 against %3"_s.arg(QLatin1StringView(step))
                                    .arg(caretX(box()))
                                    .arg(caretX(line))));
        };
        // The line edit scrolls as it paints, which a window does after every key.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(&box(), key, modifiers);
            QTest::keyClick(&line, key, modifiers);
            line.repaint();
        };
        const auto type = [&](const QString& letter) {
            QTest::sendKeyEvent(QTest::Click, &box(), Qt::Key_unknown, letter, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Click, &line, Qt::Key_unknown, letter, Qt::NoModifier);
            line.repaint();
        };
        for (int i = 0; i < 90; ++i) {
            type(QString(QChar(u'а' + i % 32)));
            compare("typing");
        }
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Left, {}},
            {Qt::Key_Left, Qt::ControlModifier},
            {Qt::Key_Home, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Left, Qt::ShiftModifier},
        };
        for (const auto& [key, modifiers] : keys) {
            for (int i = 0; i < 25; ++i) {
                press(key, modifiers);
                compare("moving");
            }
        }
        // Typing at the left edge, at the start and scrolled.
        const Qt::Key edges[] = {Qt::Key_Home, Qt::Key_End};
        for (const Qt::Key edge : edges) {
            press(edge);
            for (int i = 0; i < 40; ++i)
                press(Qt::Key_Left);
            for (int i = 0; i < 10; ++i) {
                type(u"ю"_s);
                compare("typing at the left edge");
            }
        }
        QCOMPARE(box().text(), line.text());
    }

    void paintsWithThePalette()
    {
        QPalette palette = box().palette();
        palette.setColor(QPalette::Text, Qt::blue);
        palette.setColor(QPalette::Highlight, Qt::red);
        palette.setColor(QPalette::HighlightedText, Qt::green);
        box().setPalette(palette);
        box().setText(u"Словарь терминов"_s);
        box().deselect();
        const auto has = [&](QColor color) {
            const QImage image = box().grab().toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) == color)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(has(Qt::blue));
        QVERIFY(!has(Qt::red));
        box().selectAll();
        QVERIFY(has(Qt::red));
        QVERIFY(has(Qt::green));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    textbox::installAccessibility();
    TextBoxTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_textbox.moc"
