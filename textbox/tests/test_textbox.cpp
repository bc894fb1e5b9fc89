// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The text box: editing by keys, mouse, menu, input methods and screen readers, the same at a
// few characters and at megabytes, offscreen and (test_textbox_x11) on an X server. Much of the
// text it edits is Cyrillic on purpose, written as the letters it is: letters beyond Latin-1,
// shaped from the fonts' Cyrillic tables, beside the rows of emoji and Hebrew.
#include "markedtext.h"
#include "sidebyside.h"
#include "textbox/accessibleevents.h"
#include "textbox/edithistory.h"
#include "textbox/linephase.h"
#include "textbox/textbox.h"
#include "textbox/textboxaccessible.h"
#include "textboxwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMetaEnum>
#include <QMimeData>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Text around the snippet of a row: nothing, words, or emoji of every kind, so that the
// stretch laid out ends among surrogate pairs and clusters.
QString padding(const QString& unit, qsizetype atLeast)
{
    // Whole units are appended until the text is at least as long as asked, so it may overshoot by
    // part of a unit but never ends inside one: three units at a time towards 20000 give 20001.
    // The unit must not be empty, or a positive length would never be reached.
    QString text;
    while (text.size() < atLeast)
        text += unit;
    return text;
}

// What stands around a row's snippet in the box. The size of `before` is also the offset that
// turns a position within the snippet into one in the whole text.
struct Surroundings {
    QString before;
    QString after;
};

// Bit flags, so a row can name several at once: `Short | Hebrew` is 9 and picks two entries of the
// table in lengths(). `Each` is 7 and leaves out Hebrew and Tabs, which a row has to ask for by
// name.
enum Length {
    Short = 1,
    Long = 2,
    Emoji = 4,
    Hebrew = 8, // a right-to-left paragraph
    Tabs = 16,
    Each = Short | Long | Emoji,
};

// Gives the surroundings whose flag is in `which`, each with the word that goes into the names of
// the test rows. The order is that of the table, whatever the order of the flags.
QList<std::pair<const char*, Surroundings>> lengths(int which = Each)
{
    // The text before ends with a space and the text after begins with a space or a tab, so the
    // snippet's first and last words never join the padding. Otherwise a word step at the
    // snippet's edge would take in letters from outside it and the lengths would not be
    // comparable.
    const std::pair<Length, std::pair<const char*, Surroundings>> all[] = {
        {Short, {"short", {}}},
        {Long, {"long", {padding(u"абв где "_s, 3000), u" "_s + padding(u"ёжз ийк "_s, 3000)}}},
        {Emoji,
         {"emoji",
          {padding(u"😀👩‍🔬🇷🇺 "_s, 3000),
           u" "_s + padding(u"🇷🇺👩‍🔬😀 "_s, 3000)}}},
        {Hebrew, {"hebrew", {padding(u"אבג דהו "_s, 3000), u" "_s + padding(u"זחט יכל "_s, 3000)}}},
        {Tabs, {"tabs", {padding(u"аб\tвгд "_s, 3000), u"\t"_s + padding(u"еж з\tи "_s, 3000)}}},
    };
    QList<std::pair<const char*, Surroundings>> chosen;
    for (const auto& [length, surroundings] : all) {
        // `length` is a single bit, so the test is non-zero just when `which` contains it: with 9,
        // Short (1) and Hebrew (8) pass, while Long (2) does not.
        if (which & length)
            chosen << surroundings;
    }
    return chosen;
}

// The first binding of a standard key on this platform, or an empty sequence where it has none.
// The first key of an empty sequence is Qt::Key(0), which editsAsALineEdit_data() looks for to
// leave the row out.
QKeySequence binding(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key).value(0);
}

// A row of the comparison with a line edit: a snippet with its caret and selection (markedtext.h),
// the steps both go through, and the lengths it is tried at.
struct LineEditCase {
    // Goes into the row's name together with the length, as in "home, long", which is how a single
    // row is picked on the command line.
    const char* name;
    // Marked as unmark() reads it. A `|` or `^` counts from the start of the snippet, while `«` or
    // `»` reaches over the padding to the ends of the whole text.
    QString start;
    // Each repetition is a step of its own once oneByOne() has unfolded the list, so the two
    // editors are compared between repetitions too.
    std::vector<sidebyside::Step> steps;
    // A mask of Length values. Rows whose text is itself very long or depends on the very start or
    // end of the text keep to Short.
    int lengths = Each;
    // The middle button's paste and Ctrl+Shift+Insert need a primary selection: X11 only.
    bool needsPrimary = false;
    // Where the box deliberately does otherwise, why; the box's result after the last step is
    // then `expected`, and the line edit does not run.
    const char* differs = nullptr;
    // Marked like `start` and surrounded by the same padding before it is compared. It is read
    // only where `differs` is set.
    QString expected = {};
};

// Builds the table of comparisons. The rows are positional initialisers, so one that sets
// `differs` has to spell out `lengths` and `needsPrimary` before it, even where these keep their
// defaults.
std::vector<LineEditCase> lineEditCases()
{
    using namespace sidebyside;
    using K = QKeySequence;
    // A step for a standard key as this platform binds it. Of the binding just the first key is
    // taken, so a binding of several keys in a row would be cut to its first.
    const auto standard = [](K::StandardKey which, int times = 1) {
        return key(binding(which)[0], times);
    };
    // A step for a fixed key, the same on any platform, for keys that are tested as they are
    // rather than by their standard meaning, such as Alt+Backspace or the keypad's Left.
    const auto plain = [](Qt::Key which, Qt::KeyboardModifiers modifiers = {}, int times = 1) {
        return key(QKeyCombination(modifiers, which), times);
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Longer than the 2048 units to which editsAsALineEdit() holds the laid-out stretch, so with
    // the caret at one end of the word its other end is not laid out, and finding it has to work
    // from the text itself. It is still short enough for a line edit to hold.
    const QString longWord(3000, u'а');
    // 1048576 letters, past the 32767 characters a line edit holds by default. Rows with this word
    // therefore state the result they expect instead of being compared.
    const QString mebibyteWord(1 << 20, u'а');
    // 400 letters running from a to z again and again, far wider than the view. Neighbouring
    // letters differ, so a caret that is a character off shows in the selected text and in the
    // primary selection, not just as a number.
    QString letters;
    for (int i = 0; i < 400; ++i)
        letters += QChar(u'a' + i % 26);
    // 90 Cyrillic letters: `i % 32` runs over the 32 consecutive code points from а to я and
    // begins again at а, so the text goes through them nearly three times.
    QString alphabet;
    for (int i = 0; i < 90; ++i)
        alphabet += QChar(u'а' + i % 32);
    // One unit more than the history's default capacity, the smallest paste that cannot be kept
    // for undoing.
    const QString overCapacity(textbox::EditHistory::defaultCapacity + 1, u'ж');

    // A press, then the pointer a pixel further past the left edge at each step.
    std::vector<sidebyside::Step> pastTheLeftEdge{press(8)};
    // A negative distance means left of the box, so the moves go from 1 to 60 pixels past the
    // edge. Each is a separate step, and the row therefore compares the caret and the selection at
    // each pixel.
    for (int pixels = 1; pixels <= 60; ++pixels)
        pastTheLeftEdge.push_back(dragBeyond(-pixels));
    // The button goes up at the last point moved to, which the driver remembers, as a release
    // carries no position of its own.
    pastTheLeftEdge.push_back(release());

    // The names must stay distinct, as the name and the length together make the name of a test
    // row. A row with no steps still compares the starting state and, for a text laid out whole,
    // the picture.
    return {
        // Moving and selecting by character
        {"right", u"ab|cd"_s, {standard(K::MoveToNextChar)}},
        {"right from a selection", u"a^bc|d"_s, {standard(K::MoveToNextChar)}},
        {"right from a selection made leftwards", u"a|bc^d"_s, {standard(K::MoveToNextChar)}},
        {"left from a selection", u"a^bc|d"_s, {standard(K::MoveToPreviousChar)}},
        {"right over a surrogate pair", u"a|😀b"_s, {standard(K::MoveToNextChar)}},
        {"right over a joined emoji", u"a|👩‍🔬b"_s, {standard(K::MoveToNextChar)}},
        {"right over a combining mark", u"a|e\u0301b"_s, {standard(K::MoveToNextChar)}},
        {"right over a line break", u"a|\r\nb"_s, {standard(K::MoveToNextChar, 2)}},
        {"left", u"ab|cd"_s, {standard(K::MoveToPreviousChar)}},
        {"left over a flag", u"x🇷🇺|y"_s, {standard(K::MoveToPreviousChar)}},
        {"keypad left", u"ab|cd"_s, {plain(Qt::Key_Left, Qt::KeypadModifier)}},
        {"shift+right", u"ab|cd"_s, {standard(K::SelectNextChar, 2)}},
        {"shift+left", u"ab|cd"_s, {standard(K::SelectPreviousChar, 2)}},
        {"shift+left over a surrogate pair", u"a😀|b"_s, {standard(K::SelectPreviousChar)}},
        {"home", u"foo b|ar"_s, {standard(K::MoveToStartOfLine)}},
        {"end", u"f|oo bar"_s, {standard(K::MoveToEndOfLine)}},
        {"shift+home", u"foo b|ar"_s, {standard(K::SelectStartOfLine)}},
        {"shift+end", u"f|oo"_s, {standard(K::SelectEndOfLine)}},
        {"select all", u"ab|c"_s, {standard(K::SelectAll)}},
        {"ctrl+home",
         u"foo b|ar"_s,
         {standard(K::MoveToStartOfDocument)},
         Each,
         false,
         "a line edit leaves Ctrl+Home to no one; the box goes to the start",
         u"«foo bar"_s},
        {"ctrl+end",
         u"f|oo bar"_s,
         {standard(K::MoveToEndOfDocument)},
         Each,
         false,
         "a line edit leaves Ctrl+End to no one; the box goes to the end",
         u"foo bar»"_s},
        // Words
        {"next word", u"foo b|ar baz"_s, {standard(K::MoveToNextWord)}},
        {"previous word", u"foo bar b|az"_s, {standard(K::MoveToPreviousWord, 2)}},
        {"select next word", u"foo |bar baz"_s, {standard(K::SelectNextWord, 2)}},
        {"select previous word", u"foo bar| baz"_s, {standard(K::SelectPreviousWord, 2)}},
        {"words and punctuation forwards",
         u"abc |def-ghi jkl.mno"_s,
         {standard(K::MoveToNextWord, 6)}},
        {"words and punctuation backwards",
         u"abc def-ghi jkl.mno|"_s,
         {standard(K::MoveToPreviousWord, 7)}},
        {"a hyphen ends a word", u"|ёж-рыба"_s, {standard(K::SelectNextWord, 3)}},
        {"runs of punctuation", u"|a, b--c...d_e"_s, {standard(K::MoveToNextWord, 6)}},
        {"emoji are a word", u"|ab 😀😀 cd"_s, {standard(K::MoveToNextWord, 3)}},
        {"emoji inside a word", u"x😀y z|"_s, {standard(K::MoveToPreviousWord, 2)}},
        {"controls are spaces", u"|a\u0001b\tc\nd"_s, {standard(K::MoveToNextWord, 4)}},
        {"a long word forwards", u"|x "_s + longWord, {standard(K::MoveToNextWord, 2)}, Short},
        {"a long word backwards",
         u"x "_s + longWord + u"|"_s,
         {standard(K::MoveToPreviousWord, 2)},
         Short},
        {"ctrl+backspace takes a long word",
         u"x "_s + longWord + u"|"_s,
         {standard(K::DeleteStartOfWord), standard(K::Undo)},
         Short},
        {"ctrl+delete takes a long word",
         u"x |"_s + longWord,
         {standard(K::DeleteEndOfWord), standard(K::Undo)},
         Short},
        {"a double-click selects a long word", u"|x "_s + longWord, {doubleClick(5)}, Short},
        {"a word of a mebibyte backwards",
         u"x "_s + mebibyteWord + u"|"_s,
         {standard(K::MoveToPreviousWord)},
         Short,
         false,
         "longer than a line edit holds",
         u"x |"_s + mebibyteWord},
        {"ctrl+backspace takes a word of a mebibyte",
         u"x "_s + mebibyteWord + u"|"_s,
         {standard(K::DeleteStartOfWord)},
         Short,
         false,
         "longer than a line edit holds",
         u"x |"_s},
        {"a double-click selects a word of a mebibyte",
         u"|x "_s + mebibyteWord,
         {doubleClick(5)},
         Short,
         false,
         "longer than a line edit holds",
         u"x ^"_s + mebibyteWord + u"|"_s},
        // Deleting
        {"delete", u"ab|cd"_s, {standard(K::Delete)}},
        {"delete a selection", u"a^bc|d"_s, {standard(K::Delete)}},
        {"delete a surrogate pair", u"a|😀b"_s, {standard(K::Delete)}},
        {"delete a joined emoji", u"a|👩‍🔬b"_s, {standard(K::Delete)}},
        {"backspace", u"ab|cd"_s, {plain(Qt::Key_Backspace)}},
        {"backspace a surrogate pair", u"a😀|b"_s, {plain(Qt::Key_Backspace)}},
        {"backspace a combining mark alone", u"ae\u0301|b"_s, {plain(Qt::Key_Backspace)}},
        {"backspace a selection", u"a|bc^d"_s, {plain(Qt::Key_Backspace)}},
        {"alt+backspace",
         u"ab|cd"_s,
         {plain(Qt::Key_Backspace, Qt::AltModifier), plain(Qt::Key_Z, ctrl)}},
        {"alt+backspace on a selection", u"a^bc|d"_s, {plain(Qt::Key_Backspace, Qt::AltModifier)}},
        {"ctrl+delete", u"foo b|ar baz"_s, {standard(K::DeleteEndOfWord), standard(K::Undo)}},
        {"ctrl+delete a selection", u"fo^o b|ar"_s, {standard(K::DeleteEndOfWord)}},
        {"ctrl+delete a selection made leftwards", u"fo|o b^ar"_s, {standard(K::DeleteEndOfWord)}},
        {"ctrl+backspace", u"foo bar b|az"_s, {standard(K::DeleteStartOfWord), standard(K::Undo)}},
        {"ctrl+backspace undone and redone",
         u"foo bar b|az"_s,
         {standard(K::DeleteStartOfWord), standard(K::Undo), standard(K::Redo)},
         Each,
         false,
         "a line edit's redo leaves a selection from -1 to 1 behind",
         u"foo bar |az"_s},
        {"ctrl+backspace at a word's start", u"foo bar |baz"_s, {standard(K::DeleteStartOfWord)}},
        {"ctrl+backspace at the start", u"|foo"_s, {standard(K::DeleteStartOfWord)}},
        {"ctrl+backspace on a selection", u"foo b^ar| baz"_s, {standard(K::DeleteStartOfWord)}},
        {"ctrl+shift+backspace", u"foo ba|r"_s, {plain(Qt::Key_Backspace, ctrl | shift)}},
        {"ctrl+shift+backspace at the start", u"|foo"_s, {plain(Qt::Key_Backspace, ctrl | shift)}},
        {"ctrl+backspace twice, then undo",
         u"foo bar baz|"_s,
         {standard(K::DeleteStartOfWord, 2), standard(K::Undo, 2)}},
        {"delete to the end of the line",
         u"foo b|ar"_s,
         {standard(K::DeleteEndOfLine), standard(K::Undo)}},
        {"delete the whole line",
         u"foo b|ar"_s,
         {standard(K::DeleteCompleteLine), standard(K::Undo)}},
        // Typing
        {"typing", u"ab|cd"_s, {typed(u"a"_s)}},
        {"typing over a selection",
         u"a^bc|d"_s,
         {typed(u"a"_s), standard(K::Undo), standard(K::Redo)}},
        {"up does nothing", u"ab|cd"_s, {plain(Qt::Key_Up)}},
        {"down does nothing", u"a^bc|d"_s, {plain(Qt::Key_Down)}},
        {"ctrl+up does nothing", u"a^bc|d"_s, {plain(Qt::Key_Up, ctrl)}},
        {"escape does nothing", u"ab|cd"_s, {plain(Qt::Key_Escape)}},
        // Undoing: what goes back together
        {"typing undoes in runs",
         u"|"_s,
         {typed(u"abc"_s), plain(Qt::Key_Backspace), typed(u"de"_s), standard(K::Undo, 4),
          standard(K::Redo, 2), typed(u"x"_s), standard(K::Redo)}},
        {"a caret move ends a run",
         u"|"_s,
         {typed(u"abc"_s), standard(K::MoveToPreviousChar), typed(u"de"_s), standard(K::Undo, 2)}},
        {"a caret that does not move ends nothing",
         u"|"_s,
         {typed(u"ab"_s), standard(K::MoveToEndOfLine), typed(u"c"_s), standard(K::Undo)}},
        {"deleting undoes in runs",
         u"abc|def"_s,
         {standard(K::Delete, 2), plain(Qt::Key_Backspace), standard(K::Undo, 2)}},
        {"typing after deleting a selection",
         u"a^bc|def"_s,
         {standard(K::Delete), typed(u"x"_s), standard(K::Undo)}},
        {"the clipboard keys",
         u"ab^cd|ef"_s,
         {standard(K::Copy), standard(K::Cut), clipboard(u"ЖЗ😀"_s), standard(K::Paste),
          standard(K::Undo, 2)}},
        {"a cut undone and redone",
         u"ab^cd|ef"_s,
         {standard(K::Cut), standard(K::Undo), standard(K::Redo)},
         Each,
         false,
         "a line edit's redo of a cut leaves the caret a character past where the cut was",
         u"ab|ef"_s},
        {"shift+delete, shift+insert",
         u"ab^cd|ef"_s,
         {plain(Qt::Key_Delete, shift), plain(Qt::Key_Insert, shift)}},
        {"ctrl+shift+insert pastes the primary selection",
         u"ab|cd"_s,
         {plain(Qt::Key_Insert, ctrl | shift)},
         Each,
         true},
        {"an edit beyond the history's capacity",
         u"abc|"_s,
         {clipboard(overCapacity), standard(K::Paste), standard(K::Undo)},
         Short,
         false,
         "a line edit holds no text this long; the box's history keeps at most 8 Mi units",
         u"abc"_s + overCapacity + u"|"_s},
        // The mouse
        {"a click", u"|foo bar baz"_s, {click(4), click(8, Qt::LeftButton, shift)}},
        {"a drag", u"|foo bar baz"_s, {press(1), drag(6), drag(2), release()}},
        {"a double-click, and a third click",
         u"|foo bar baz"_s,
         {doubleClick(5), click(5), click(5)},
         Short},
        {"a double-click on spaces", u"|foo   bar"_s, {doubleClick(4)}},
        {"a double-click on punctuation", u"|foo.bar"_s, {doubleClick(3), doubleClick(4)}},
        {"a double-click on emoji", u"|ab 😀😀 cd"_s, {doubleClick(5)}},
        {"a double-click then a drag",
         u"|alpha beta gamma delta"_s,
         {doubleClick(7), drag(13), drag(8), drag(3), drag(20), release()}},
        {"a drag well below and above",
         u"|alpha beta gamma"_s,
         {press(7), drag(7, 30), drag(7, -30), drag(9), release()},
         Short},
        {"a middle click pastes at the pointer",
         u"|alpha beta gamma"_s,
         {click(6, Qt::MiddleButton), click(2, Qt::MiddleButton)},
         Each,
         true},
        {"a middle click over a selection",
         u"al^pha| beta"_s,
         {click(9, Qt::MiddleButton)},
         Each,
         true},
        {"a drag past the right edge, held still",
         u"|"_s + letters,
         {press(2), dragBeyond(20, 8), hold(300), dragBeyond(20, 3), dragBeyond(200, 3), release()},
         Short},
        {"a drag past the left edge, held still",
         letters + u"|"_s,
         {press(int(letters.size()) - 2), dragBeyond(-20, 8), hold(300), dragBeyond(-200, 3),
          release()},
         Short},
        // Where only a stretch of the text is laid out, each pixel still falls on the character
        // it falls on in the whole line, which a line edit lays out.
        {"a drag past the left edge of a scrolled text, pixel by pixel", u"|alpha beta gamma"_s,
         pastTheLeftEdge, Long},
        // Right-to-left text
        {"hebrew, arrows",
         u"שלום 123|"_s,
         {standard(K::MoveToPreviousChar, 3), standard(K::MoveToNextChar, 2),
          standard(K::SelectPreviousChar, 2), standard(K::MoveToNextChar),
          standard(K::SelectNextChar), standard(K::MoveToPreviousChar)},
         Short | Hebrew},
        {"hebrew, words",
         u"שלום עולם, 123 אבג|"_s,
         {standard(K::MoveToNextWord, 5), standard(K::SelectPreviousWord, 2),
          standard(K::MoveToStartOfLine)},
         Short | Hebrew},
        {"hebrew, typed", u"|"_s, {typed(u"של 1"_s), standard(K::MoveToNextChar, 2)}, Short},
        {"hebrew inside latin", u"ab שלום cd|"_s, {standard(K::MoveToPreviousChar, 5)}},
        // Tabs
        {"tabs", u"|a\tbc\tdef\tg"_s, {standard(K::MoveToNextChar, 9)}, Short | Tabs},
        // Scrolling
        {"typing past the right edge, moving back",
         u"|"_s,
         {typed(alphabet), standard(K::MoveToPreviousChar, 25), standard(K::MoveToPreviousWord, 25),
          standard(K::MoveToStartOfLine), standard(K::MoveToNextChar, 25),
          standard(K::MoveToEndOfLine), plain(Qt::Key_Backspace, {}, 25),
          standard(K::SelectPreviousChar, 25)},
         Short},
        {"typing at the left edge",
         alphabet + u"|"_s,
         {standard(K::MoveToStartOfLine), standard(K::MoveToNextChar, 40),
          standard(K::MoveToPreviousChar, 40), typed(u"ю"_s, 10), standard(K::MoveToEndOfLine),
          standard(K::MoveToPreviousChar, 40), typed(u"ю"_s, 10)},
         Short},
        {"a word in view", u"Абвгдеж|"_s, {}},
    };
}

// The table is built at the first call and kept for the run. The data function hands out indices
// into it and the test looks its row up by index, so both have to see the same table in the same
// order.
const std::vector<LineEditCase>& cases()
{
    static const std::vector<LineEditCase> all = lineEditCases();
    return all;
}

// The steps one by one, each repetition and each typed character a step of its own.
std::vector<sidebyside::Step> oneByOne(const std::vector<sidebyside::Step>& steps)
{
    // A typed "ab" with `times` 2 becomes four steps: a, b, a, b. Other steps are copied as they
    // are, their `times` included, which does no harm since the driver's perform() does a step
    // once and does not look at it.
    std::vector<sidebyside::Step> single;
    for (const sidebyside::Step& step : steps) {
        for (int i = 0; i < step.times; ++i) {
            // Typing alone is split further, by character. The split is by UTF-16 unit, so the
            // rows type letters of one unit each; a surrogate pair would arrive as two halves in
            // two key events.
            if (step.kind != sidebyside::Step::Kind::Type) {
                single.push_back(step);
                continue;
            }
            for (const QChar c : step.text)
                single.push_back(sidebyside::typed(QString(c)));
        }
    }
    return single;
}

// Whether a step's point comes from looking up a caret position, in which case an x of -1 means
// that the position is out of view. Steps past an edge are left out because a negative x is what
// they ask for, and keys and releases because they do not use the point.
bool pointsSomewhere(const sidebyside::Step& step)
{
    using Kind = sidebyside::Step::Kind;
    return !step.beyond && (step.kind == Kind::Click || step.kind == Kind::DoubleClick ||
                            step.kind == Kind::Press || step.kind == Kind::Move);
}

// 1048576 letters without a space, so the whole text is a single word and nothing in it offers a
// nearby place to break.
const QString mebibyte(1 << 20, u'ж');
// 4194304 letters, again one word. Several tests compare the box's text with it, so a test adds to
// a copy and leaves this one as it is.
const QString fourMebibytes(4 << 20, u'ж');

// The screen reader's side: every accessibility event the boxes send, as plain values.
struct SeenEvent {
    // InvalidEvent stands for "no such event": the search in screenReadersHearOfChanges() returns
    // a default SeenEvent when it finds none.
    QAccessible::Event type = QAccessible::InvalidEvent;
    // Where the change happened, or the caret for caret and selection events. It stays -1 for
    // kinds of event that carry neither.
    int position = -1;
    QString removed;
    QString inserted;
    int selectionStart = -1;
    int selectionEnd = -1;
};
// Filled by recordEvent(), which is handed over as a plain function and so has no object to keep
// its findings in. It outlives the tests, so a test clears it before it begins to count.
std::vector<SeenEvent> seenEvents;

// Copies what the event says into a SeenEvent, as the event belongs to its sender and may be gone
// after the call. The type decides which class the event is cast to, so each case must pair a type
// with the class that Qt sends for it.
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
    // A caret event has just the position; the texts and the selection keep their defaults.
    case QAccessible::TextCaretMoved:
        seen.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        break;
    // The selection event derives from the caret event in Qt, so it tells the caret as well as the
    // two ends. The caret shows which of the ends is the moving one.
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        seen.position = selection->cursorPosition();
        seen.selectionStart = selection->selectionStart();
        seen.selectionEnd = selection->selectionEnd();
        break;
    }
    // Other events are recorded by type alone, so their place among the rest is still kept.
    default:
        break;
    }
    seenEvents.push_back(seen);
}

// A plain key event, to see whether the box took it.
bool accepted(QWidget& widget, QEvent::Type type, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event carries no text, just the key. QApplication passes a key press that a widget
    // ignores on to its parents, so false means that neither the widget nor the window around it
    // took the key.
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

} // namespace

// Qt Test calls the private slots as tests, with init() before and cleanup() after each row, so no
// row sees the window of another. A slot ending in `_data` makes the rows for the slot it is named
// after; the columns are matched by name with QFETCH, which must ask for the very type the column
// was given.
class TextBoxTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init() and destroyed by cleanup(), so a test must not keep a pointer to the
    // window or its boxes beyond its own row.
    std::unique_ptr<TextBoxWindow> window_;

    textbox::TextBox& box() { return window_->box; }

    // Puts a text, caret and anchor into a box. The text goes first, since assigning it moves the
    // caret.
    void setState(textbox::TextBox& target, const MarkedText& state)
    {
        target.setText(state.text);
        // The second argument is a length counted from the anchor, negative where the caret lies
        // before it: "a|bc^d" has its anchor at 3 and its caret at 1, which gives (3, -2) and
        // leaves the caret on the left. With the two equal the length is 0 and this just places
        // the caret.
        target.setSelection(int(state.anchor), int(state.caret - state.anchor));
    }

    // The box's text, caret and anchor.
    static std::tuple<QString, int, int> stateOf(const textbox::TextBox& target)
    {
        // The box tells the ends of a selection but not which one is the anchor, so it is taken as
        // the end where the caret is not. With 1..3 selected and the caret at 1 the anchor is 3.
        // Without a selection it is the caret itself, as unmark() has it too.
        const int anchor = !target.hasSelectedText() ? target.cursorPosition()
                           : target.cursorPosition() == target.selectionStart()
                               ? target.selectionEnd()
                               : target.selectionStart();
        return {target.text(), target.cursorPosition(), anchor};
    }

    // The same triple made from a marked text, so a box can be compared with a picture such as
    // "аб|в" in one QCOMPARE that checks text, caret and anchor together.
    static std::tuple<QString, int, int> stateOf(const MarkedText& marked)
    {
        return {marked.text, int(marked.caret), int(marked.anchor)};
    }

    QMenu* openContextMenu()
    {
        // The menu is opened by an event sent straight to the box, and is then found as the active
        // popup. That needs the event to return while the menu is still open. The result is null
        // when no popup came up or when it is not a QMenu, so callers check it before use.
        const QPoint at = box().rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box().mapToGlobal(at));
        QApplication::sendEvent(&box(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private Q_SLOTS:
    // Runs before each row. The clipboard is emptied because it is shared by the whole process and
    // would otherwise carry text from one row to the next; contextMenuEnablesWhatApplies() relies
    // on this for its rows without clipboard text.
    void init()
    {
        window_ = std::make_unique<TextBoxWindow>();
        window_->show();
        window_->activateWindow(); // with no window manager to do it
        // Focus goes to a widget only within an active window, so the wait comes before
        // setFocus(). Without it keys, shortcuts and the tests of focus would depend on how soon
        // the window was activated.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        box().setFocus();
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        // A check that fails returns from the test at once and can leave a context menu open. The
        // popup is closed before the window it was opened from is destroyed.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window_.reset();
    }

    // Driven side by side with a line edit through each case, the box shows the same after every
    // step: text, caret, selection, clipboard, primary selection and the caret's place; a short
    // text looks the same too.
    void editsAsALineEdit_data()
    {
        // The row holds an index into cases() rather than the case, so the type needs no
        // registration with Qt's meta-types. The paddings travel as columns, as they vary by
        // length and not by case.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        for (std::size_t row = 0; row < cases().size(); ++row) {
            const LineEditCase& test = cases()[row];
            const bool unbound =
                std::any_of(test.steps.begin(), test.steps.end(), [](const sidebyside::Step& step) {
                    return step.kind == sidebyside::Step::Kind::Key && step.key.key() == Qt::Key(0);
                });
            if (unbound)
                continue; // no such key on this platform
            // One case becomes as many rows as its mask has lengths, named like "typing, short",
            // "typing, long" and "typing, emoji".
            for (const auto& [length, around] : lengths(test.lengths))
                QTest::addRow("%s, %s", test.name, length)
                    << int(row) << around.before << around.after;
        }
    }

    void editsAsALineEdit()
    {
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const LineEditCase& test = cases()[row];
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Checked before anything is done, so that such a row is reported as skipped and not as
        // failed where there is no primary selection.
        if (test.needsPrimary && !clipboard->supportsSelection())
            QSKIP("no primary selection on this platform");
        const MarkedText start = unmark(test.start, before, after);
        const std::vector<sidebyside::Step> steps = oneByOne(test.steps);
        // Brings either editor to the same start. `look` makes the editor lay out and scroll, once
        // after the text and again after the selection: where a view ends up depends on where it
        // was before, so both have to go through the same two stages. Both clipboards are filled
        // again too, since the box's run may have changed them.
        const auto begin = [&](auto& widget, const auto& look) {
            clipboard->setText(u"clipboard"_s);
            if (clipboard->supportsSelection())
                clipboard->setText(u"primary"_s, QClipboard::Selection);
            widget.setFocus();
            widget.setText(start.text);
            look();
            widget.setSelection(int(start.anchor), int(start.caret - start.anchor));
            look();
        };

        // The box first, noting where its pointer went.
        sidebyside::Driver inBox(box());
        // The box needs no painting to scroll; asking for the caret's rectangle takes the place of
        // the repaint that a line edit needs.
        begin(box(), [&] { box().inputMethodQuery(Qt::ImCursorRectangle); });
        // `points[i]` is where the pointer was for `steps[i]`. The line edit is later pointed at
        // these same pixels, so what is compared is which character each editor finds under them.
        std::vector<QPoint> points;
        // Holds one entry more than there are steps: `seen[0]` is the state before the first, and
        // `seen[i]` the state after `steps[i - 1]`.
        std::vector<sidebyside::Seen> seen{inBox.seen()};
        for (const sidebyside::Step& step : steps) {
            // Positions in a row count from its snippet, so the length of the text before it is
            // added. The point is worked out just before the step, as the steps so far may have
            // scrolled the view.
            const QPoint point = inBox.pointFor(step, int(before.size()));
            // A position out of view is reported here as a mistake in the row; otherwise the press
            // would land at x = -1 and the editors would be compared on a different step than the
            // one written down.
            QVERIFY2(!pointsSomewhere(step) || point.x() >= 0,
                     qPrintable(u"position %1 is out of view"_s.arg(step.at)));
            inBox.perform(step, point);
            points.push_back(point);
            seen.push_back(inBox.seen());
            // What is laid out stays around the caret and bounded, whatever the length; a tab
            // takes in what puts its stop where the whole text has it, a few thousand units.
            const auto [from, to] = box().laidOutStretch();
            QVERIFY(from <= box().cursorPosition() && box().cursorPosition() <= to);
            // The looser bound applies when the stretch itself contains a tab, not merely the
            // text: a row with a tab far outside the stretch is still held to 2048 units.
            const int bound =
                QStringView(box().text()).sliced(from, to - from).contains(u'\t') ? 8192 : 2048;
            QVERIFY2(to - from < bound, qPrintable(u"%1 to %2"_s.arg(from).arg(to)));
        }
        // This comes after the steps, so such a row still went through the checks of the stretch
        // at each of them. The reason is printed, which puts each deliberate difference into the
        // test's log.
        if (test.differs) {
            qInfo("%s", test.differs);
            QCOMPARE(stateOf(box()), stateOf(unmark(test.expected, before, after)));
            return;
        }
        // Takes the focus off the box before its picture is taken, as a caret that happened to be
        // in its visible phase would make the pictures differ.
        window_->setFocus();
        // Where the box lays out all of its text, it looks the same to the pixel.
        const bool looked = box().laidOutStretch() == std::pair(0, int(box().text().size()));
        // Taken before the line edit is created, since that is placed over the box. Where some of
        // the text is not laid out the image stays null and is not used.
        const QImage boxLook = looked ? box().grab().toImage() : QImage();

        // Then a line edit in the same place, from the same start, pointed at the same places.
        QLineEdit line(window_.get());
        // The same rectangle makes the recorded points and the caret's x mean the same in both,
        // and the same palette lets the pictures match.
        line.setGeometry(box().geometry());
        line.setPalette(box().palette());
        line.show();
        sidebyside::Driver inLine(line);
        // Painting is what makes a line edit scroll, so settle() is its look at each stage. The
        // driver repaints it after each step as well.
        begin(line, [&] { inLine.settle(); });
        // Round 0 performs nothing and compares the starting states, so a difference in the start
        // is not blamed on the first step. From then on round i performs `steps[i - 1]` at the
        // point noted for it.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (i > 0)
                inLine.perform(steps[i - 1], points[i - 1]);
            const sidebyside::Seen expected = inLine.seen();
            const QString where = u"after step %1 of %2"_s.arg(i).arg(steps.size());
            // The texts are compared apart from the rest and reported by their sizes, as a failing
            // row may hold thousands of units that no message should print.
            QVERIFY2(seen[i].text == expected.text,
                     qPrintable(u"%1: the texts differ (%2 against %3 units)"_s.arg(where)
                                    .arg(seen[i].text.size())
                                    .arg(expected.text.size())));
            QVERIFY2(seen[i].describe() == expected.describe(),
                     qPrintable(u"%1: %2\n   the line edit: %3"_s.arg(where, seen[i].describe(),
                                                                      expected.describe())));
            // One pixel either way is allowed for the caret's place. That is why describe() leaves
            // it out, as its strings have to be equal exactly.
            QVERIFY2(std::abs(seen[i].caretX - expected.caretX) <= 1,
                     qPrintable(u"%1: the caret shows at %2, the line edit's at %3"_s.arg(where)
                                    .arg(seen[i].caretX)
                                    .arg(expected.caretX)));
        }
        // The line edit centres the ink of its text where that is taller than a line of its
        // font; the box keeps to the font's line, as the line edit does for any other text.
        // Some font engines give marks and joiners from a fallback font a tall ink box (on the
        // windows platform under wine, 46 pixels for "ae\u0301b", whose characters are each
        // under 10 tall), and the line edit then draws its text above its own box: no picture
        // to match.
        const QFontMetrics metrics(line.font());
        const int ink = metrics.boundingRect(line.text()).height();
        if (looked && ink > metrics.height()) {
            qInfo("the line edit centres an ink box of %d pixels, its font's line is %d", ink,
                  metrics.height());
        } else if (looked) {
            window_->setFocus(); // neither shows a caret
            // Reached when both show the same text, laid out whole, after the same steps. The
            // pictures are compared pixel for pixel, with no tolerance.
            QCOMPARE(boxLook, line.grab().toImage());
        }
    }

    // What the box took over from the line edit's long-text mode: a pasted megabyte is
    // edited like any text.
    void megabytePasteStaysEditable()
    {
        // Set up before the paste, so the count covers it: a million letters arriving at once must
        // raise one change and not several.
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QGuiApplication::clipboard()->setText(mebibyte);
        QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box().text(), mebibyte);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(box().cursorPosition(), mebibyte.size());
        QVERIFY(!box().grab().isNull());

        QTest::keyClick(&box(), Qt::Key_A);
        QCOMPARE(box().text().size(), mebibyte.size() + 1);
        // Takes back the letter typed above, so from here the text is the pasted one again and the
        // positions below count from its end.
        QTest::keyClick(&box(), Qt::Key_Backspace);
        QTest::keyClick(&box(), Qt::Key_Left);
        QTest::keyClick(&box(), Qt::Key_Left, Qt::ShiftModifier);
        // Left goes from the end to size - 1, and Shift+Left on to size - 2 with the anchor left
        // behind, which selects exactly one letter.
        QCOMPARE(box().cursorPosition(), mebibyte.size() - 2);
        QCOMPARE(box().selectedText(), u"ж"_s);
        QTest::keyClick(&box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"ж"_s);
        QTest::keyClick(&box(), Qt::Key_Home);
        QCOMPARE(box().cursorPosition(), 0);
        QTest::keyClick(&box(), Qt::Key_Delete);
        QCOMPARE(box().text().size(), mebibyte.size() - 1);
        // Undoes the Delete at the start alone. The letter typed and removed before it cancel out,
        // so the text is back to what was pasted.
        QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box().text(), mebibyte);

        box().setText(u"жзи"_s);
        QCOMPARE(box().text(), u"жзи"_s);
        // After a megabyte the stretch must shrink to the new text: three letters, laid out from 0
        // to 3, with nothing kept of the old positions.
        QCOMPARE(box().laidOutStretch(), std::make_pair(0, 3));
        box().setText(mebibyte);
        QCOMPARE(box().text(), mebibyte);
        QCOMPARE(box().cursorPosition(), mebibyte.size());
    }

    void changeIsRaisedOncePerChange()
    {
        // Counts the signal against the changes. Assigning the same text, moving the caret and
        // selecting must raise nothing, while replacing a selection counts as one change although
        // it both removes and inserts.
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QString seen;
        // The slot is called directly, within the call that changes the text, so `seen` shows what
        // a handler finds in the box at that moment: the new text already, not the one before.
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
        // A handler that sets the text while it is being told of a change. The outer text is noted
        // before the nested call, so the list has to read "а" and then the completed text, one
        // entry for each change.
        QStringList seen;
        connect(&box(), &textbox::TextBox::textChanged, this, [&] {
            seen << box().text();
            if (box().text() == u"а"_s)
                box().setText(u"абвгдежзи"_s); // as a handler completing what is typed may
        });
        // Typed as a key event, so the nested setText() runs in the middle of the box's own
        // handling of the key.
        QTest::sendKeyEvent(QTest::Click, &box(), Qt::Key_unknown, u"а"_s, Qt::NoModifier);
        QCOMPARE(seen, QStringList({u"а"_s, u"абвгдежзи"_s}));
        QCOMPARE(box().text(), u"абвгдежзи"_s);
        // The end of the nine letters set by the handler. The key's own handling, which goes on
        // after the handler returns, must not put the caret back to 1, where it was after the
        // typed letter.
        QCOMPARE(box().cursorPosition(), 9);
    }

    void windowKeysAreLeftToTheWindow_data()
    {
        // Keys that a dialog needs for itself, to accept, to cancel or to move in a list beside
        // the box.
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
        // The box must ignore the key, not merely do nothing with it: an ignored event travels on
        // to the window, an accepted one ends at the box.
        QVERIFY(!accepted(box(), QEvent::KeyPress, key));
        QCOMPARE(stateOf(box()), stateOf(unmark(u"а^б|в"_s)));
        // The counterpart: a key that the box does use is reported as taken, which shows that
        // accepted() can answer either way.
        QVERIFY(accepted(box(), QEvent::KeyPress, Qt::Key_Left));
    }

    // A window's shortcut takes from the box just the keys it takes from a line edit: each key
    // is pressed in either, in a window with an action or a shortcut on that key. The keys are
    // those of every standard key sequence on this platform, and those that type, move or edit.
    void windowShortcutsTakeWhatALineEditLeaves_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("asAction"); // a window action on the key, or else a QShortcut
        QList<QKeyCombination> keys;
        const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
        // Goes over the standard keys by way of Qt's meta-object, so the list follows the Qt in
        // use. A standard key without a binding here adds nothing, and of a binding with several
        // keys in a row just the first is tried.
        for (int i = 0; i < standard.keyCount(); ++i) {
            const auto which = QKeySequence::StandardKey(standard.value(i));
            for (const QKeySequence& binding : QKeySequence::keyBindings(which))
                keys << binding[0];
        }
        using Modifiers = Qt::KeyboardModifiers;
        // Combined below with the letters and with the other keys. Many of the combinations mean
        // nothing to an editor, and for those the test asks that the box leave them to the window
        // just as a line edit does.
        const Modifiers modifierSets[] = {
            {},
            Qt::ShiftModifier,
            Qt::ControlModifier,
            Qt::AltModifier,
            Qt::KeypadModifier,
            Qt::ControlModifier | Qt::AltModifier, // AltGr
        };
        for (const Modifiers modifiers : modifierSets) {
            // Every letter, as other platforms bind some where this one does not.
            for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter)
                keys << QKeyCombination(modifiers, Qt::Key(letter));
            for (const Qt::Key key :
                 {Qt::Key_5, Qt::Key_Space, Qt::Key_Period, Qt::Key_Delete, Qt::Key_Backspace,
                  Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                  Qt::Key_PageUp, Qt::Key_Insert, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                  Qt::Key_Tab, Qt::Key_F2})
                keys << QKeyCombination(modifiers, key);
        }
        // The same key can come from both lists, as Ctrl+C does from Copy and from the letters.
        // Sorting brings equal ones together, which std::unique needs, as it drops just
        // neighbouring repeats; a repeat left in would give two rows of one name.
        std::sort(keys.begin(), keys.end(), [](QKeyCombination a, QKeyCombination b) {
            return a.toCombined() < b.toCombined();
        });
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const QKeyCombination key : keys) {
            // The portable form keeps the row names the same in any language. The bytes are held
            // in a variable because addRow() gets a bare pointer into them.
            const QByteArray name = QKeySequence(key).toString(QKeySequence::PortableText).toUtf8();
            QTest::addRow("%s, action", name.constData()) << key << true;
            QTest::addRow("%s, shortcut", name.constData()) << key << false;
        }
    }

    void windowShortcutsTakeWhatALineEditLeaves()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, asAction);
        // Whether the window's shortcut goes off as the key is pressed on `focus`.
        const auto fires = [&](QWidget& focus) {
            // The action and the shortcut live just for this call. Were one of them left in the
            // window, the next widget's key would find two shortcuts on it, and Qt raises neither
            // `triggered` nor `activated` for an ambiguous key.
            QAction action(window_.get());
            action.setShortcut(key);
            QShortcut shortcut(window_.get());
            if (asAction)
                window_->addAction(&action);
            else
                shortcut.setKey(key);
            // Set by whichever of the two is in use. The other was never given to the window, or
            // never given a key, and so stays silent.
            bool fired = false;
            connect(&action, &QAction::triggered, this, [&] { fired = true; });
            connect(&shortcut, &QShortcut::activated, this, [&] { fired = true; });
            focus.setFocus();
            // Qt first asks the widget in focus, with a ShortcutOverride event, whether it wants
            // the key for itself, and lets the shortcut go off just when it does not. That answer
            // is what is compared here.
            QTest::keyClick(&focus, key.key(), key.keyboardModifiers());
            return fired;
        };
        // ... on an editor with a selection inside its text, for every key to act on.
        const auto taken = [&](auto& editor) {
            // "bar" is selected inside "foo bar baz" and there is text to paste, so keys that
            // move, delete, copy or paste each have something to do. The state is set afresh for
            // each editor, since the key may have changed the text or the clipboard.
            editor.setText(u"foo bar baz"_s);
            editor.setSelection(4, 3);
            QGuiApplication::clipboard()->setText(u"clipboard"_s);
            return fires(editor);
        };
        QLineEdit line(window_.get());
        line.show();
        // The line edit's answer is the expected value, so the test holds no list of its own of
        // which keys belong to an editor.
        const bool takenFromLine = taken(line);
        QCOMPARE(taken(box()), takenFromLine);
        // Where no editor keeps it, the key is the window's.
        QWidget bare(window_.get());
        bare.setFocusPolicy(Qt::StrongFocus);
        bare.show();
        // A plain widget wants no key, so the shortcut must go off here. Without this check a
        // shortcut that never fires would make the two editors agree and the row pass for nothing.
        QVERIFY(fires(bare));
    }

    void tabMovesTheFocusOn()
    {
        box().setText(u"абв"_s);
        // The focus has to move on and the text stay as it is: Tab is not typed into the box,
        // although a tab can be part of its text.
        QTest::keyClick(&box(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &window_->other);
        QCOMPARE(box().text(), u"абв"_s);
        QTest::keyClick(&window_->other, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &box());
        QVERIFY(box().hasSelectedText()); // as a line edit, the text is selected on Tab
    }

    void historyKeepsToItsCapacity()
    {
        // A capacity of 10 units makes the arithmetic visible: two steps of four units are 8 and
        // fit, a third would make 12, so the oldest is dropped and the count is 8 again.
        textbox::EditHistory history(10);
        // A step of one insertion, whose cost to the history is the length of its text.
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
        // Just two steps are left to undo, "ijkl" and then "efgh". Both then wait to be redone,
        // which sets up the next part.
        QVERIFY(history.undo());
        QVERIFY(history.undo());
        QVERIFY(!history.canUndo());
        QVERIFY(history.canRedo());
        // Eleven units against a capacity of ten. The step itself cannot be kept, and the older
        // ones no longer fit a text that has changed without a record, so undo and redo both end
        // up empty and overflowed() tells this from a history that was never used.
        history.record(step(u"0123456789A"_s)); // larger than it all: nothing can be undone
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo());
        QVERIFY(history.overflowed());
        QCOMPARE(history.units(), 0);
    }

    void anEditTooLargeToUndoGreysUndo()
    {
        // Typed first so that there is something to undo. After the huge paste not even this may
        // be undone, as it describes a text that no longer stands.
        QTest::keyClicks(&box(), u"abc"_s);
        const QString huge(textbox::EditHistory::defaultCapacity + 1, u'ж');
        QGuiApplication::clipboard()->setText(huge);
        box().paste();
        QCOMPARE(box().text().size(), huge.size() + 3);
        QVERIFY(!box().isUndoAvailable());
        // Made without being shown, so no popup has to be closed; the menu then belongs to the
        // caller, who deletes it.
        QMenu* menu = box().createContextMenu(&box());
        QAction* undo = menu->findChild<QAction*>(u"edit-undo"_s);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!undo->toolTip().isEmpty()); // it says why
        delete menu;
        // The key must be without effect as well, not just the entry greyed: the size stays that
        // of the paste and the three letters.
        QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box().text().size(), huge.size() + 3);
    }

    void contextMenuEnablesWhatApplies_data()
    {
        // The states are marked texts. `enabled` lists the object names of the entries that must
        // be enabled; the order does not matter, as both lists are sorted before they are
        // compared.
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
        // With everything selected there is nothing more to select, so "select-all" is missing
        // here although it is expected for a partial selection.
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
            // Two insertions, of which the last is undone: the text is the row's again, with one
            // step left to undo and one to redo. In the other rows setText() alone must leave
            // neither.
            box().insert(marked.text);
            box().insert(u"г"_s);
            box().undo();
        }
        box().setSelection(int(marked.anchor), int(marked.caret - marked.anchor));
        // An empty string means that init()'s cleared clipboard stays as it is, and Paste must
        // then be disabled.
        if (!clipboard.isEmpty())
            QGuiApplication::clipboard()->setText(clipboard);
        QMenu* menu = openContextMenu();
        QVERIFY(menu);
        QStringList actual;
        for (QAction* action : menu->actions()) {
            // Entries are known by their object names, which do not change with the language as
            // their texts do.
            if (!action->isSeparator() && action->isEnabled())
                actual << action->objectName();
        }
        // The undone insertion makes Redo available in the edited row. It is added here, since the
        // row itself names just the Undo.
        if (edited)
            enabled << u"edit-redo"_s;
        actual.sort();
        enabled.sort();
        QCOMPARE(actual, enabled);
        menu->close();
    }

    // The entries are a line edit's, texts, accelerators and the shortcuts shown alike, in the
    // language of Qt's translations where a program loads them, and in English where none is.
    void contextMenuSpeaksAsALineEdit_data()
    {
        QTest::addColumn<QString>("language"); // of Qt's translations loaded, if any
        QTest::newRow("no translations") << QString();
        for (const char* language : {"ru", "de", "ja"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void contextMenuSpeaksAsALineEdit()
    {
        QFETCH(QString, language);
        // Declared before the guard below, and so destroyed after it: the translator is taken out
        // of the application while it still exists.
        QTranslator qt;
        if (!language.isEmpty()) {
            if (!qt.load(QLocale(language), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QSKIP("Qt's translations for this language are not installed");
            // Installed before either menu is made, as both have to take their texts from the same
            // translations.
            QVERIFY(QCoreApplication::installTranslator(&qt));
        }
        // Runs on each way out, a failed check or a skip included, so a language never stays
        // behind for the tests that follow. Removing a translator that was not installed does
        // nothing.
        const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&qt); });
        box().setText(u"abc"_s);
        QLineEdit line;
        line.setText(u"abc"_s);
        // The texts of the entries in order, shortcut part included. The menus are held by
        // temporaries that last to the end of the statement, so they are deleted once their texts
        // have been copied.
        const auto entries = [](const QMenu& menu) {
            QStringList texts;
            for (const QAction* action : menu.actions()) {
                if (!action->isSeparator())
                    texts << action->text();
            }
            return texts;
        };
        const QStringList lineEntries =
            entries(*std::unique_ptr<QMenu>(line.createStandardContextMenu()));
        const QStringList boxEntries =
            entries(*std::unique_ptr<QMenu>(box().createContextMenu(nullptr)));
        // Compared first, as the loop below goes by index through both lists.
        QCOMPARE(boxEntries.size(), lineEntries.size());
        QStringList texts;
        for (qsizetype i = 0; i < boxEntries.size(); ++i) {
            // An entry reads like "Cu&t", a tab, then the shortcut. Section 0 is the text with its
            // accelerator, and everything from section 1 on is the shortcut.
            const QString text = boxEntries[i].section(u'\t', 0, 0);
            QCOMPARE(text, lineEntries[i].section(u'\t', 0, 0));
            // The shortcut, where the line edit shows one (it names none for Delete).
            if (lineEntries[i].contains(u'\t'))
                QCOMPARE(boxEntries[i].section(u'\t', 1), lineEntries[i].section(u'\t', 1));
            texts << text;
        }
        const QStringList english{u"&Undo"_s,  u"&Redo"_s,  u"Cu&t"_s,      u"&Copy"_s,
                                  u"&Paste"_s, u"Delete"_s, u"Select All"_s};
        if (language.isEmpty())
            QCOMPARE(texts, english);
        // With a language loaded no entry may still read as in English. The comparison with the
        // line edit would not notice, as two menus that both stayed English agree.
        for (qsizetype i = 0; !language.isEmpty() && i < texts.size(); ++i)
            QVERIFY2(texts[i] != english[i], qPrintable(texts[i]));
    }

    // Each entry does what its key does, on the same text.
    void contextMenuActsAsTheKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        using K = QKeySequence;
        // Pairs each entry's object name with the key that must do the same. The seven entries at
        // three lengths make 21 rows.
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
        // Puts a box into a state where each of the entries applies. Typing x and y gives
        // "абxyвгд"; Left ends that run of typing, so the z typed next is a step of its own and
        // can be undone alone. That leaves xy to undo and z to redo.
        const auto prepare = [&](textbox::TextBox& target) {
            setState(target, unmark(u"аб|вгд"_s, before, after));
            QTest::keyClicks(&target, u"xy"_s);
            QTest::keyClick(&target, Qt::Key_Left);
            QTest::keyClick(&target, Qt::Key_Z);
            target.undo(); // something to redo, and to undo still
            // Selects two units from the second letter of the snippet, "бx" in "абxyвгд", so that
            // Cut, Copy and Delete have a selection to act on and Select All still has something
            // to add.
            target.setSelection(int(before.size()) + 1, 2);
            QGuiApplication::clipboard()->setText(u"clipboard"_s);
        };
        // The window's second box plays the part of the keys, so what is compared is the box with
        // itself, and its result serves as the expected value.
        textbox::TextBox& byKeys = window_->other;
        prepare(byKeys);
        byKeys.setFocus();
        // Created after the preparation, whose own changes would otherwise be counted. The spy on
        // the other box is placed at the same point.
        QSignalSpy changesByKeys(&byKeys, &textbox::TextBox::textChanged);
        QTest::keySequence(&byKeys, keys);
        const auto expected = stateOf(byKeys);
        // Read now, because preparing the second box puts its own text on the clipboard.
        const QString clipboardAfterKeys = QGuiApplication::clipboard()->text();

        box().setFocus();
        prepare(box());
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QMenu* menu = openContextMenu();
        QVERIFY(menu);
        QAction* entry = menu->findChild<QAction*>(action);
        QVERIFY(entry);
        // Triggering a disabled action does nothing, and for Copy the box's state would even look
        // right, so the entry is checked first.
        QVERIFY(entry->isEnabled());
        entry->trigger();
        menu->close();
        QCOMPARE(stateOf(box()), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfterKeys);
        // Both ways must also raise the same number of changes: none for Copy and Select All, for
        // instance.
        QCOMPARE(changes.count(), changesByKeys.count());
    }

    void dropInsertsWhereItFalls()
    {
        box().setText(u"абвгд"_s);
        // The left edge of the third letter is the boundary at position 2, so the dropped text has
        // to land between "аб" and "вгд". The height is taken from the middle of the letter to
        // keep the point within the line.
        const QRect third = box().characterRect(2);
        const QPoint at(third.left(), third.center().y());
        // Lives on the stack for the whole test, as the events keep just a pointer to it.
        QMimeData data;
        data.setText(u"ЖЖ"_s);
        // The events are sent in the order of a real drag: enter, move, drop. An enter or a move
        // that is not accepted would tell the source that the text cannot be dropped here.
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
        // The caret stands after the dropped text, which is not selected, and the whole drop is
        // one change.
        QCOMPARE(stateOf(box()), stateOf(unmark(u"абЖЖ|вгд"_s)));
        QCOMPARE(changes.count(), 1);
    }

    void inputMethodCommitsAndComposes()
    {
        setState(box(), unmark(u"абв|"_s));
        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        // The caret's place before composing, used twice: the preedit must push the caret to the
        // right of it, and giving up the composition must bring it back to exactly here.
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
        // Composes again, so the commit below arrives while a preedit is showing. The committed
        // text must take its place, and "гд" must not stay in the text beside "где".
        QApplication::sendEvent(&box(), &compose);

        QInputMethodEvent commit;
        commit.setCommitString(u"где"_s);
        QApplication::sendEvent(&box(), &commit);
        QCOMPARE(stateOf(box()), stateOf(unmark(u"абвгде|"_s)));
        QCOMPARE(changes.count(), 1);

        // A replacement around the caret, as input methods correct what was typed.
        QInputMethodEvent correct;
        // The replacement counts from the caret: it begins 3 units before it and takes 2. With the
        // caret at 6 in "абвгде" this removes "гд" at 3 and 4 and puts "Ж" there.
        correct.setCommitString(u"Ж"_s, -3, 2);
        QApplication::sendEvent(&box(), &correct);
        // The caret follows the new letter, to 4, and does not keep its distance from the end; the
        // "е" that was not replaced is now to its right. Removing and inserting count as one
        // change.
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
        // "вг" is selected with the caret at its right end, so the anchor and the caret are
        // different positions and a mix-up between them would show.
        setState(box(), unmark(u"аб^вг|де"_s, before, after));
        QVERIFY(box().testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(box().inputMethodQuery(Qt::ImEnabled).toBool());
        const auto hints = Qt::InputMethodHints(box().inputMethodQuery(Qt::ImHints).toInt());
        QCOMPARE(hints, Qt::ImhNone);
        QVERIFY(!box().inputMethodQuery(Qt::ImMaximumTextLength).isValid()); // no limit
        QCOMPARE(box().inputMethodQuery(Qt::ImFont).value<QFont>(), box().font());
        const QString surrounding = box().inputMethodQuery(Qt::ImSurroundingText).toString();
        // Input methods get an excerpt around the caret and not the whole text, which is over 6000
        // units in the long rows.
        QVERIFY(surrounding.size() <= 2100);
        // The caret and the anchor are given within that excerpt, so they are checked against the
        // excerpt and not against the box's own positions.
        const int caret = box().inputMethodQuery(Qt::ImCursorPosition).toInt();
        const int anchor = box().inputMethodQuery(Qt::ImAnchorPosition).toInt();
        QVERIFY(surrounding.mid(caret).startsWith(u"де"_s));
        QCOMPARE(surrounding.mid(anchor, caret - anchor), u"вг"_s);
        QCOMPARE(box().inputMethodQuery(Qt::ImCurrentSelection).toString(), u"вг"_s);
        // The absolute position is the one that counts in the whole text. It equals the position
        // above where the excerpt begins at the start of the text.
        QCOMPARE(box().inputMethodQuery(Qt::ImAbsolutePosition).toInt(), box().cursorPosition());
        QVERIFY(box().rect().intersects(box().inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    }

    void accessibleAsAnEditableText()
    {
        // The interface belongs to Qt, which keeps it for as long as the box exists, so it is not
        // deleted and stays usable through the changes of text below.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), u"Type a word"_s); // the tooltip
        QCOMPARE(accessible->text(QAccessible::Description), u"Type a word"_s);
        // A name set by the program goes before the tooltip, which serves as the name just while
        // there is none.
        box().setAccessibleName(u"Search"_s);
        QCOMPARE(accessible->text(QAccessible::Name), u"Search"_s);
        const QAccessible::State state = accessible->state();
        QVERIFY(state.editable);
        QVERIFY(state.focusable);
        QVERIFY(state.focused);
        QVERIFY(!state.passwordEdit);
        QVERIFY(!state.readOnly);

        // The state is asked for again with this text in the box: its size must not change what
        // the box says it is.
        box().setText(fourMebibytes + u"клмно"_s);
        QVERIFY(!accessible->state().passwordEdit);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), fourMebibytes.size() + 5);
        // From one unit before the seam to two after it, which gives the last ж and then к and л.
        // A count that is one off would show at once.
        QCOMPARE(text->text(int(fourMebibytes.size()) - 1, int(fourMebibytes.size()) + 2),
                 u"жкл"_s);
        QCOMPARE(text->cursorPosition(), box().text().size());
        text->setCursorPosition(3);
        QCOMPARE(box().cursorPosition(), 3);
        // The first argument is the number of the selection, of which the box has at most one; 1
        // and 4 are its ends, so three letters are selected.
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
        // The offset lies two units past the seam, and the word runs to the end of the text. That
        // end is near enough to be found exactly, while the start is not.
        QCOMPARE(end, int(fourMebibytes.size()) + 5);
        // The word really begins at 0, more than four million units back. What is returned is a
        // piece of it of at most 2048 units.
        QVERIFY(end - start <= 2048);
        // The offsets returned must belong to the returned string, also where the word was cut
        // short, as a screen reader uses them to go on from there.
        QCOMPARE(word, box().text().mid(start, end - start));

        box().setText(u"a😀b"_s);
        // The emoji takes two units, at 1 and 2, and is one character to the screen reader, so its
        // range is 1 to 3 and the character after it begins at 3.
        QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), u"😀"_s);
        QCOMPARE(std::make_pair(start, end), std::make_pair(1, 3));
        QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), u"b"_s);
        QCOMPARE(text->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end), u"a"_s);
        QVERIFY(!text->characterRect(1).isEmpty());
        // From a character's rectangle to the screen and back to its offset. One pixel inwards
        // keeps the point off the edge shared with the character before it.
        QCOMPARE(
            text->offsetAtPoint(box().mapToGlobal(box().characterRect(1).topLeft()) + QPoint(1, 1)),
            1);

        QSignalSpy changes(&box(), &textbox::TextBox::textChanged);
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable);
        // Starting from "a😀b": the insertion gives "aЖЗ😀b", deleting 0 to 1 takes the a, and
        // replacing 2 to 4 takes both halves of the emoji at once. Each of the three calls is one
        // change.
        editable->insertText(1, u"ЖЗ"_s);
        QCOMPARE(box().text(), u"aЖЗ😀b"_s);
        editable->deleteText(0, 1);
        QCOMPARE(box().text(), u"ЖЗ😀b"_s);
        editable->replaceText(2, 4, u"и"_s);
        QCOMPARE(box().text(), u"ЖЗиb"_s);
        QCOMPARE(changes.count(), 3);
        // The replacement goes back in one step, the removal and the insertion together.
        box().undo();
        QCOMPARE(box().text(), u"ЖЗ😀b"_s);
    }

    void screenReadersHearOfChanges()
    {
        seenEvents.clear();
        // Qt passes events on only while a screen reader listens: the box's own are caught.
        const textbox::AccessibleEventSink sink = textbox::setAccessibleEventSink(&recordEvent);
        // Looks from the newest event backwards for one of the given type, so the events of other
        // types that a key also raises do not matter. A result of type InvalidEvent means that
        // there was none.
        const auto last = [](QAccessible::Event type) {
            for (auto seen = seenEvents.rbegin(); seen != seenEvents.rend(); ++seen) {
                if (seen->type == type)
                    return *seen;
            }
            return SeenEvent();
        };

        QTest::keyClicks(&box(), u"ab"_s);
        QCOMPARE(last(QAccessible::TextInserted).inserted, u"b"_s);
        // The position is where the text went in, before the "b", and not the caret after it. The
        // removal below names the same place.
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
        // Typing over a selection is told as one update with both texts, not as a removal followed
        // by an insertion.
        QTest::keyClick(&box(), Qt::Key_X);
        const SeenEvent replaced = last(QAccessible::TextUpdated);
        QCOMPARE(replaced.removed, u"a"_s);
        QCOMPARE(replaced.inserted, u"x"_s);

        // Leaving the box drops its selection without a word: the screen reader, still on the
        // box, would say "text unselected" as the user goes.
        box().selectAll();
        // Cleared after selectAll(), whose own selection event would otherwise be found below and
        // taken for one sent on leaving.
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
        // The screen reader gets at most 4096 units of the four million, while the text that went,
        // a single letter, is told whole.
        QVERIFY(pasted.inserted.size() <= 4096);

        // Puts back the sink that was set before, so the events of later tests go where they did.
        textbox::setAccessibleEventSink(sink);
    }

    // Each way in for a huge text finishes quickly and leaves an editable box. The bound is
    // generous: what it guards against is laying out the whole text, which takes seconds.
    void hugeTextIsLaidOutOnlyInView_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("ctrl+v") << u"ctrl+v"_s;
        QTest::newRow("context menu") << u"context menu"_s;
        QTest::newRow("shift+insert") << u"shift+insert"_s;
        QTest::newRow("drop") << u"drop"_s;
        QTest::newRow("input method") << u"input method"_s;
        // The name of the row differs from the path it carries; the test compares the path,
        // "undo". The path "assigned" is the one that falls through to the last branch.
        QTest::newRow("undo of a clear") << u"undo"_s;
        QTest::newRow("assigned") << u"assigned"_s;
    }

    // However it arrives, a text of megabytes is laid out only as far as the box shows it, so
    // it costs what a short one does (bench_window has the figures), and stays editable.
    void hugeTextIsLaidOutOnlyInView()
    {
        QFETCH(QString, path);
        box().setText(u"абв"_s);
        // The short text is selected, so a paste or a commit replaces it, and every path ends with
        // exactly the same text to compare.
        box().selectAll();
        QGuiApplication::clipboard()->setText(fourMebibytes);
        // Prepares the undo: the text is set, selected and deleted here, and Ctrl+Z brings it back
        // in the branch below. The box must be empty in between, or the undo would have nothing to
        // prove.
        if (path == u"undo"_s) {
            box().setText(fourMebibytes);
            QTest::keyClick(&box(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&box(), Qt::Key_Delete);
            QCOMPARE(box().text(), QString());
        }
        QMimeData data;
        data.setText(fourMebibytes);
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
            // A drop goes in at the pointer and not over the selection, so the box is emptied
            // first; otherwise the three letters would stay beside the dropped text.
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
        // Taking the picture makes the box lay out and paint, so the time that would take is spent
        // within the test, and the stretch asked for next is that of a painted box.
        QVERIFY(!box().grab().isNull()); // laid out and painted
        QCOMPARE(box().text(), fourMebibytes);
        // The stretch has to be short and to contain the caret: being short alone could also be
        // true of a stretch left behind somewhere else.
        const auto inView = [&] {
            const auto [from, to] = box().laidOutStretch();
            return to - from < 4096 && from <= box().cursorPosition() &&
                   box().cursorPosition() <= to;
        };
        QVERIFY(inView());

        // Still an ordinary text box.
        QTest::keyClick(&box(), Qt::Key_End);
        QTest::keyClick(&box(), Qt::Key_B);
        // End and then "b" adds one letter behind the text. Being a letter, it joins the word
        // before it, so the next step has a single word of 4194305 units to delete.
        QCOMPARE(box().text().size(), fourMebibytes.size() + 1);
        QTest::keyClick(&box(), Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(box().text(), QString()); // the one word goes whole
        // The whole word comes back from the history, b included, so the count is again one more
        // than the original.
        QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box().text().size(), fourMebibytes.size() + 1);
        QTest::keyClick(&box(), Qt::Key_Home);
        QTest::keyClick(&box(), Qt::Key_Delete);
        // Delete at the start takes one ж. The size is the original's, but the text is not, as it
        // now ends with "b".
        QCOMPARE(box().text().size(), fourMebibytes.size());
        QVERIFY(!box().grab().isNull());
        QVERIFY(inView());
        // The caret is at 0 after Home, so the end of the stretch is near the start too: the view
        // has to have come back over the whole text.
        QVERIFY(box().laidOutStretch().second < 4096); // at the start again
    }

    // Where a position lies past a whole pixel is where it lies in the whole line laid out, as
    // a line edit lays it out, at positions asked for in any order, and after edits.
    void fractionsFollowTheWholeLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("editAt"); // where text is inserted halfway, if anywhere
        // Whole units past 5000: 313 of 16 units make 5008, and 556 of 9 make the 5004 of the
        // tabs. Both are longer than 4999, the furthest position asked for.
        const QString words = padding(u"абв где ёжз ийк "_s, 5000);
        const QString tabs = padding(u"аб\tвгд е "_s, 5000);
        QTest::newRow("words") << words << -1;
        QTest::newRow("tabs") << tabs << -1;
        QTest::newRow("an edit near the start") << words << 10;
        QTest::newRow("an edit halfway") << words << 2600;
        QTest::newRow("an edit among tabs") << tabs << 1200;
    }

    void fractionsFollowTheWholeLine()
    {
        QFETCH(QString, text);
        QFETCH(int, editAt);
        // Takes the phase by reference, so the second round asks the very object that answered the
        // first and that may still hold something of the old text. The text is captured by
        // reference too, and is the edited one by then.
        const auto check = [&](textbox::LinePhase& phase) {
            // The measure: the text laid out in full as one line, from which the true x of any
            // position can be read.
            QTextLayout whole(text, box().font());
            whole.beginLayout();
            const QTextLine line = whole.createLine();
            whole.endLayout();
            // Far, near and back again, so an answer must not depend on having been asked for an
            // earlier position first. 3000 and 3001 are neighbours, and 0 comes last, after
            // everything else.
            for (const int position : {4000, 100, 2500, 4999, 2000, 513, 3000, 3001, 0}) {
                const qreal x = line.cursorToX(position);
                // The part of x past the whole pixel: 12.75 gives 0.75.
                const qreal expected = x - std::floor(x);
                const qreal fraction = phase.at(text, position);
                // Fractions go round at 1, so the distance is measured both ways: 0.995 and 0.005
                // are 0.99 apart by subtraction but 0.01 over the edge, which is within the 0.02
                // allowed.
                const qreal apart = std::abs(fraction - expected);
                QVERIFY2(
                    std::min(apart, 1 - apart) < 0.02,
                    qPrintable(u"at %1: %2, the whole line's %3"_s.arg(position).arg(fraction).arg(
                        expected)));
            }
        };
        textbox::LinePhase phase;
        phase.setFont(box().font());
        // The check before the edit is not a repetition: it makes the phase work out its answers
        // for the old text, so that the second check shows whether the edit was taken into
        // account.
        check(phase);
        if (editAt >= 0) {
            text.insert(editAt, u"жж ж"_s);
            // The phase is told after the text has changed, with the position where the change
            // begins. What lies before it is the same as it was; what lies after it has moved.
            phase.edited(editAt);
            check(phase);
        }
    }

    void theStretchNeverCutsACluster_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("surrogate pairs") << u"😀"_s;
        QTest::newRow("joined emoji") << u"👩‍🔬"_s;
        // Flags stand side by side with nothing between them, and their halves are paired by
        // counting from the start of the run. A stretch that began two units off would join the
        // second half of each flag to the first half of the next and show other flags throughout.
        QTest::newRow("flags") << u"🇷🇺"_s;
        QTest::newRow("combining marks") << u"e\u0301\u0302"_s;
    }

    void theStretchNeverCutsACluster()
    {
        QFETCH(QString, unit);
        // The text is whole clusters from its first unit to its last, so a position is a boundary
        // between clusters exactly when it is a multiple of the unit's size. The checks below rest
        // on this.
        const QString text = padding(unit, 20000);
        box().setText(text);
        // 997 is a multiple of none of the unit sizes 2, 3, 4 and 5, so the stops do not fall in
        // step with the clusters.
        for (int caret = 0; caret < text.size(); caret += 997) {
            // Rounded down to the start of a cluster: with units of 5, the stop at 997 becomes
            // 995. The caret is then at a place where a user could put it.
            box().setCursorPosition(caret - caret % int(unit.size()));
            const auto [from, to] = box().laidOutStretch();
            QVERIFY(from % unit.size() == 0);
            QVERIFY(to % unit.size() == 0 || to == text.size());
            QVERIFY(to - from < 2048);
        }
    }

    void paintsWithThePalette()
    {
        // Three pure colours, one for each role, so that a pixel of one of them tells which role
        // painted it.
        QPalette palette = box().palette();
        palette.setColor(QPalette::Text, Qt::blue);
        palette.setColor(QPalette::Highlight, Qt::red);
        palette.setColor(QPalette::HighlightedText, Qt::green);
        box().setPalette(palette);
        box().setText(u"Абвгдеж зийклмн"_s);
        // Makes sure that nothing is selected, as the first checks look for the plain text colour
        // and for the absence of the highlight.
        box().deselect();
        // Paints the box afresh at each call and looks for one pixel of exactly this colour.
        // Smoothed edges of letters blend with the background and do not count, but a stroke that
        // covers a whole pixel does.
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
        // With the text selected, the highlight and the colour of selected text have to appear,
        // which before this could not come from anything else in the box.
        QVERIFY(has(Qt::red));
        QVERIFY(has(Qt::green));
    }
};

int main(int argc, char* argv[])
{
    // Comes first, as widgets, the clipboard and the fonts need it, and lives until after the test
    // object is gone.
    QApplication application(argc, argv);
    // Called before the first box exists, so that accessibility is in place by the time a test
    // asks for a box's interface.
    textbox::installAccessibility();
    TextBoxTest test;
    // The number of failed tests becomes the exit code, so 0 means that all passed. The arguments
    // let a run be limited to single tests or rows.
    return QTest::qExec(&test, argc, argv);
}
#include "test_textbox.moc"
