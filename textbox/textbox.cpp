// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textbox.h"

#include "textbox/accessibleevents.h"
#include "textbox/textboundaries.h"
#include "textbox/textboxmenu.h"
#include "textbox/wordstops.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

namespace textbox {
namespace {

// The line edit's gaps between its contents rectangle and the text.
constexpr int horizontalMargin = 2;
// Counts only in the size hints: lineRect() centres the line in the contents rectangle and leaves
// this margin out.
constexpr int verticalMargin = 1;

// Text that typing inserts, as a line edit takes it: printable, a format character, or private
// use, never with Ctrl alone (Ctrl+Alt is AltGr).
bool isTyping(const QKeyEvent& event)
{
    const QString text = event.text();
    // Keys such as the arrows carry no text, so front() below needs this check first.
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    // Tested before the modifiers, so a format character such as U+200D is typed even where the
    // keyboard layout gives it with Ctrl held.
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Compared as whole values, not as flags: Ctrl+Alt differs from both and passes.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // A character outside the BMP arrives as two units, and isPrint() is false for half a pair, so
    // the pair is tested as such; a lone half types nothing.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

// The keys that window shortcuts must not take from the box: those a line edit keeps.
constexpr QKeySequence::StandardKey keptKeys[] = {
    QKeySequence::Copy,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectAll,
    QKeySequence::SelectEndOfDocument,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Redo,
    QKeySequence::Undo,
    QKeySequence::DeleteCompleteLine,
};

// Used on ShortcutOverride: true makes Qt send the key to the box as an ordinary press instead of
// firing a window shortcut bound to it.
bool isKeptKey(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key : keptKeys) {
        if (event.matches(key))
            return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier &&
        modifiers != Qt::KeypadModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        // Qt numbers the keys that stand for characters by code point, below Key_Escape
        // (0x01000000), and the function and control keys from there on. So A is kept for the box,
        // while F5 and Enter are left to shortcuts.
        return event.key() < Qt::Key_Escape; // the keys that type
    }
}

// Tab and Shift+Tab, which move the focus on through the window.
bool isFocusKey(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, so event() looks at both the
    // key and the modifier to choose the direction.
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

// Whether the platform's keys are Windows' (Alt+Backspace undoes there): then an arrow key moves
// on from the caret even when there is a selection, where elsewhere it goes to the selection's
// end.
bool hasWindowsKeys()
{
    return QKeySequence::keyBindings(QKeySequence::Undo)
        .contains(QKeySequence(Qt::AltModifier | Qt::Key_Backspace));
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : QWidget(parent)
    , blink_(this, [this] { updateText(); })
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Without this Qt may merge several waiting key presses into one event with a longer text,
    // where handleKey() expects one press at a time.
    setAttribute(Qt::WA_KeyCompression, false);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    view_.setFont(font());
    // Runs while the model is being edited, so it only keeps the view and the direction in step
    // and notes what happened. Signals and accessibility events wait for settle(), when caret and
    // text agree again.
    model_.setObserver([this](qsizetype position, const QString& removed, const QString& inserted) {
        edited_ = true;
        view_.edited(position, removed.size(), inserted.size());
        direction_.edited(model_.text(), position, removed.size(), inserted.size());
        pendingEdits_.push_back({position, removed, inserted});
    });
}

// The way to change the model: it notes the caret and anchor, runs the operation and lets settle()
// tell the rest of the program what changed. Calls should not be nested: the inner settle() would
// use up edited_ and the queued edits before the outer operation is done.
template <class Operation> void TextBox::perform(Operation&& operation)
{
    const Snapshot before{model_.caret(), model_.anchor()};
    operation();
    settle(before);
}

// Compares the model with the state before the operation and does what the difference calls for:
// repaint, restart the blinking, tell the input method and screen readers, and emit textChanged()
// once, however many edits the operation made.
void TextBox::settle(Snapshot before)
{
    // Cleared before anything outside is called, so that a textChanged() slot which edits the box
    // again starts with a clean flag.
    const bool edited = std::exchange(edited_, false);
    const bool caretMoved = model_.caret() != before.caret;
    // A selection must exist before or after for this to count. Caret and anchor going together
    // from 5 to 6 is a plain caret move; an anchor going from 2 to 5 under a caret that stays at 5
    // is a selection dropped.
    const bool selectionChanged = (model_.anchor() != before.anchor || caretMoved) &&
                                  (model_.hasSelection() || before.caret != before.anchor);
    if (!edited && !caretMoved && !selectionChanged)
        return;
    updateText();
    // Text set from code in a box without the focus must not start its caret blinking or disturb
    // the input method, which then serves another widget.
    if (hasFocus()) {
        blink_.start(); // the caret shows at once where it went
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    }
    // Screen readers hear of the edits once the box is consistent again.
    for (const TextEdit& edit : std::exchange(pendingEdits_, {}))
        notifyTextEdit(*this, edit.position, edit.removed, edit.inserted);
    if (selectionChanged)
        notifySelection(*this, model_.selectionStart(), model_.selectionEnd(), model_.caret());
    else
        notifyCaret(*this, model_.caret());
    // Comes last, since a slot may call back into the box: by now the queue is empty and the
    // repaint is asked for.
    if (edited)
        Q_EMIT textChanged();
}

// Replaces the text as a whole, so the direction and the view are built anew after the model has
// the new text, rather than carried over from the old one.
void TextBox::setText(const QString& text)
{
    perform([&] {
        model_.setText(text);
        direction_.reset(model_.text());
        view_.reset();
    });
}

void TextBox::setCursorPosition(int offset)
{
    perform([&] { model_.moveCaret(offset); });
}

int TextBox::selectionStart() const
{
    return model_.hasSelection() ? int(model_.selectionStart()) : -1;
}

int TextBox::selectionEnd() const
{
    return model_.hasSelection() ? int(model_.selectionEnd()) : -1;
}

void TextBox::setSelection(int start, int length)
{
    // The sum is made in qsizetype, so a start of 10 with the largest int as length does not
    // overflow. A negative length selects backwards: 5 and -2 give select(5, 3).
    perform([&] { model_.select(start, qsizetype(start) + length); });
}

void TextBox::selectAll()
{
    perform([&] { model_.select(0, model_.size()); });
}

void TextBox::deselect()
{
    perform([&] { model_.moveCaret(model_.caret()); });
}

void TextBox::copy() const
{
    // Without a selection the clipboard keeps what it has.
    if (model_.hasSelection())
        QGuiApplication::clipboard()->setText(model_.selectedText());
}

void TextBox::cut()
{
    // Needed because del() without a selection would remove the character after the caret.
    if (!model_.hasSelection())
        return;
    copy();
    del();
}

void TextBox::paste(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || !data->hasText())
        return;
    const QString text = data->text();
    // An empty text is still let through when there is a selection, which it then replaces with
    // nothing.
    if (text.isEmpty() && !model_.hasSelection())
        return;
    perform([&] { model_.replaceSelection(text, EditKind::Other); });
}

void TextBox::undo()
{
    perform([&] { model_.undo(); });
}

void TextBox::redo()
{
    perform([&] { model_.redo(); });
}

void TextBox::insert(const QString& text)
{
    perform([&] { model_.replaceSelection(text, EditKind::Other); });
}

// Takes the selection, or else the whole cluster after the caret. With the caret before "e" and a
// combining acute, both units go, where backspace() from behind them takes the accent alone. At
// the end of the text nextGrapheme() returns the size, so the range is empty.
void TextBox::del()
{
    if (model_.hasSelection())
        removeRange(model_.selectionStart(), model_.selectionEnd(), EditKind::Deleting);
    else
        removeRange(model_.caret(), boundaries::nextGrapheme(model_.text(), model_.caret()),
                    EditKind::Deleting);
}

void TextBox::backspace()
{
    // Without a selection this removes one code point, not a cluster, so a wrongly typed accent
    // can be mended without retyping its letter. A surrogate pair goes as one, and at position 0
    // the range is empty.
    if (model_.hasSelection())
        removeRange(model_.selectionStart(), model_.selectionEnd(), EditKind::Backspacing);
    else
        removeRange(boundaries::previousCodePoint(model_.text(), model_.caret()), model_.caret(),
                    EditKind::Backspacing);
}

void TextBox::clear()
{
    removeRange(0, model_.size(), EditKind::Other);
}

void TextBox::replaceRange(int start, int end, const QString& text)
{
    perform([&] { model_.replace(start, end, text, EditKind::Other); });
}

void TextBox::removeRange(qsizetype start, qsizetype end, EditKind kind)
{
    perform([&] { model_.replace(start, end, QString(), kind); });
}

// Selects the range so that copy() and del() can work on it. An empty range leaves no selection,
// and del() then looks at what follows the caret; the callers here pass the text's size as `end`,
// so nothing follows. A caller with another `end` must check for an empty range itself.
void TextBox::killToClipboard(qsizetype start, qsizetype end)
{
    perform([&] { model_.select(start, end); });
    copy();
    del();
}

void TextBox::moveCaretTo(qsizetype position, bool select)
{
    perform([&] { model_.moveCaret(position, select); });
}

// Offers the selected text for pasting with the middle button, on platforms that have such a
// selection clipboard. Called after keys and on mouse release, not from settle(), so a selection
// made by code does not replace what the user last selected elsewhere.
void TextBox::offerSelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && model_.hasSelection())
        clipboard->setText(model_.selectedText(), QClipboard::Selection);
}

QMenu* TextBox::createContextMenu(QWidget* parent)
{
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const bool selected = model_.hasSelection();
    // The entries are enabled for the state at this moment and do not follow later changes. Select
    // All is off for an empty text and when the whole text is selected already.
    const EditMenu entries = createEditMenu(
        parent, {.undo = isUndoAvailable(),
                 .undoTooLarge = undoOverflowed(),
                 .redo = isRedoAvailable(),
                 .cut = selected,
                 .copy = selected,
                 .paste = clipboard && clipboard->hasText() && !clipboard->text().isEmpty(),
                 .remove = selected,
                 .selectAll = model_.size() > 0 && !(model_.selectionStart() == 0 &&
                                                     model_.selectionEnd() == model_.size())});
    connect(entries.undo, &QAction::triggered, this, &TextBox::undo);
    connect(entries.redo, &QAction::triggered, this, &TextBox::redo);
    connect(entries.cut, &QAction::triggered, this, &TextBox::cut);
    connect(entries.copy, &QAction::triggered, this, &TextBox::copy);
    // A lambda, since triggered() carries a bool and paste() takes a clipboard mode.
    connect(entries.paste, &QAction::triggered, this, [this] { paste(); });
    connect(entries.remove, &QAction::triggered, this, &TextBox::del);
    connect(entries.selectAll, &QAction::triggered, this, &TextBox::selectAll);
    return entries.menu;
}

// Keys

bool TextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override is what claims the key; the press itself then comes as a separate
        // KeyPress event.
        if (isKeptKey(*key)) {
            key->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isFocusKey(*key)) {
            // The focus moves on through the window, and the key goes no further.
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // The key is accepted only if focusNextPrevChild() found somewhere to go. True is
            // returned either way, so keyPressEvent() does not get the key.
            key->setAccepted(focusNextPrevChild(forward));
            return true;
        }
    }
    return QWidget::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // A key that handleKey() turns down is left unaccepted, and Qt passes it on to the parent: so
    // Enter and Escape reach a dialog.
    event->setAccepted(handleKey(*event));
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

void TextBox::moveByChar(bool onwards, bool select)
{
    // A plain arrow drops the selection and goes to its edge without a step: with 2 to 6 selected,
    // onwards puts the caret at 6, not 7.
    if (!select && model_.hasSelection() && !hasWindowsKeys()) {
        moveCaretTo(onwards ? model_.selectionEnd() : model_.selectionStart(), false);
        return;
    }
    const QString& text = model_.text();
    const qsizetype caret = model_.caret();
    // In right-to-left text the step is reversed: `onwards` true gives forward false, so the caret
    // goes to the previous cluster.
    const bool forward = onwards != direction_.isRightToLeft();
    moveCaretTo(forward ? boundaries::nextGrapheme(text, caret)
                        : boundaries::previousGrapheme(text, caret),
                select);
}

// Here `forward` means towards the end of the stored text. handleKey() swaps it by reading
// direction for the arrows, but not for deleting, which goes by text order.
void TextBox::moveByWord(bool forward, bool select)
{
    const QString& text = model_.text();
    const qsizetype caret = model_.caret();
    moveCaretTo(forward ? words::next(text, caret) : words::previous(text, caret), select);
}

// Tries the key against one action after another, first match wins, and returns whether the box
// used it. The order matters because one press can match several tests, as Backspace does with
// modifiers.
bool TextBox::handleKey(const QKeyEvent& event)
{
    // The line edit's order: the history and the clipboard first (Alt+Backspace undoes where
    // Windows' keys are), then moving, then deleting, then typing.
    using Key = QKeySequence;
    const auto matches = [&](Key::StandardKey key) {
        return event.matches(key);
    };
    // A reference into the model, so an edit changes what it shows; the branches use it and
    // `caret` only to work out arguments before they act.
    const QString& text = model_.text();
    const qsizetype caret = model_.caret();
    // Arrows go the way the text reads.
    const bool rightToLeft = direction_.isRightToLeft();

    if (matches(Key::Undo))
        undo();
    else if (matches(Key::Redo))
        redo();
    else if (matches(Key::SelectAll))
        selectAll();
    else if (matches(Key::Copy))
        copy();
    else if (matches(Key::Paste)) {
        // Ctrl+Shift+Insert pastes the mouse selection instead of the clipboard, but not where
        // Windows' keys are in force.
        const bool primary = !hasWindowsKeys() && event.key() == Qt::Key_Insert &&
                             event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        paste(primary ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (matches(Key::Cut))
        cut();
    else if (matches(Key::DeleteEndOfLine))
        killToClipboard(caret, text.size());
    else if (matches(Key::MoveToStartOfLine) || matches(Key::MoveToStartOfBlock) ||
             matches(Key::MoveToStartOfDocument))
        moveCaretTo(0, false);
    else if (matches(Key::MoveToEndOfLine) || matches(Key::MoveToEndOfBlock) ||
             matches(Key::MoveToEndOfDocument))
        moveCaretTo(text.size(), false);
    else if (matches(Key::SelectStartOfLine) || matches(Key::SelectStartOfBlock) ||
             matches(Key::SelectStartOfDocument))
        moveCaretTo(0, true);
    else if (matches(Key::SelectEndOfLine) || matches(Key::SelectEndOfBlock) ||
             matches(Key::SelectEndOfDocument))
        moveCaretTo(text.size(), true);
    else if (matches(Key::MoveToNextChar) || matches(Key::SelectNextChar))
        moveByChar(true, matches(Key::SelectNextChar));
    else if (matches(Key::MoveToPreviousChar) || matches(Key::SelectPreviousChar))
        moveByChar(false, matches(Key::SelectPreviousChar));
    else if (matches(Key::MoveToNextWord) || matches(Key::SelectNextWord))
        moveByWord(!rightToLeft, matches(Key::SelectNextWord));
    else if (matches(Key::MoveToPreviousWord) || matches(Key::SelectPreviousWord))
        moveByWord(rightToLeft, matches(Key::SelectPreviousWord));
    else if (matches(Key::Delete))
        del();
    else if (matches(Key::DeleteEndOfWord)) {
        // The word is removed by selecting up to its end first, so a selection that is already
        // there is extended from its anchor and goes too.
        moveByWord(true, true);
        del();
    } else if (matches(Key::DeleteStartOfWord)) {
        moveByWord(false, true);
        // At the start of the text there is no word before and nothing gets selected; del() would
        // then take the character after the caret.
        if (model_.hasSelection())
            del();
    } else if (matches(Key::DeleteCompleteLine))
        killToClipboard(0, text.size());
    else if (event.key() == Qt::Key_Backspace) {
        // Backspace with any other modifiers: Ctrl takes the word before with it.
        if (event.modifiers() & Qt::ControlModifier) {
            moveByWord(false, true);
            del();
        } else {
            backspace();
        }
    } else if ((event.modifiers() & Qt::ControlModifier) &&
               (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)) {
        // Kept, as a line edit keeps them for its completer, which the box has not.
    } else if (isTyping(event)) {
        perform([&] { model_.replaceSelection(event.text(), EditKind::Typing); });
        return true;
    } else {
        return false; // Enter, Escape, Up, Down and the rest are the window's
    }
    offerSelection(); // whatever a key left selected, as a line edit does
    return true;
}

// Focus

void TextBox::focusInEvent(QFocusEvent* event)
{
    // Focus that comes by Tab selects the text, ready to be typed over, unless a selection is
    // there to be kept. A mouse click does not, as the press places the caret.
    if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
        !model_.hasSelection())
        selectAll();
    blink_.start();
    // The whole box and not just its text, as the style may draw the frame differently with the
    // focus.
    update();
    QWidget::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    // Comes before the selection is dropped, since committing the composed text can still change
    // the text and the caret.
    commitPreedit();
    blink_.stop();
    // A window that is merely deactivated, or a popup such as the context menu, leaves the
    // selection alone: the menu's Cut and Copy need it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        // The selection goes with the focus, as a line edit's does. Screen readers are not told:
        // the box is still theirs at this moment, and they would say "text unselected" as the
        // user leaves it. They read its selection afresh when it has the focus again.
        model_.moveCaret(model_.caret());
        updateText();
    }
    update();
    QWidget::focusOutEvent(event);
}

// Layout and painting

void TextBox::initPanel(QStyleOptionFrame& panel) const
{
    // Must come first: it fills in the rectangle, state and palette from the widget, and the lines
    // below then change some of them.
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
}

QRect TextBox::textRect() const
{
    QStyleOptionFrame panel;
    initPanel(panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

void TextBox::updateText()
{
    // The frame stays as it is: drawing it is the dearest part of a repaint.
    update(textRect());
}

QRect TextBox::lineRect() const
{
    const QRect contents = textRect();
    const int height = fontMetrics().height();
    // Centres the line, with an odd pixel going above it: contents 19 high and a font 14 high give
    // (19 - 14 + 1) / 2 = 3 above and 2 below.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin, height};
}

// Brings the view up to date with the box's size, direction, text and caret. Edits do not lay the
// text out by themselves, so this has to run before the view is asked for a position or a
// rectangle, or is drawn.
void TextBox::arrange() const
{
    view_.setArea(lineRect());
    view_.setDirection(direction_.direction());
    view_.arrange(model_.text(), model_.caret());
}

int TextBox::caretWidth() const
{
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

void TextBox::drawPanel(QPainter& painter, const QStyleOptionFrame& panel) const
{
    // The frame stays the same from one keystroke to the next, and stroking its rounded
    // corners would be the dearest part of each repaint: it is drawn once for each look.
    const qreal ratio = devicePixelRatioF();
    // Holds what the look is taken to depend on, the focus included through the state, but not the
    // position, so boxes of one size and state share a pixmap. Anything further that comes to
    // affect the frame must be added, or an outdated one would be drawn.
    const QString key = QStringLiteral("textbox::TextBox %1 %2x%3 %4 %5 %6 %7")
                            .arg(quintptr(style()))
                            .arg(panel.rect.width())
                            .arg(panel.rect.height())
                            .arg(int(panel.state))
                            .arg(panel.palette.cacheKey())
                            .arg(ratio)
                            .arg(int(panel.direction));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // The size is in device pixels: a frame of 409 by 19 at ratio 2 takes 818 by 38. Setting
        // the ratio next lets the style go on drawing in the widget's units.
        pixmap = QPixmap(panel.rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined, and whatever the style leaves unpainted, such as
        // the outside of rounded corners, must let the background through.
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = panel;
        // The pixmap starts at 0, 0 while the panel may not; its place in the widget is applied
        // when the pixmap is drawn.
        atOrigin.rect.moveTopLeft({0, 0});
        QPainter panelPainter(&pixmap);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &atOrigin, &panelPainter, this);
        // The painter has to let go of the pixmap before it is copied into the cache.
        panelPainter.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(panel.rect.topLeft(), pixmap);
}

void TextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initPanel(panel);
    drawPanel(painter, panel);
    arrange();
    // Set after the frame is drawn, which needs the whole widget; from here on a long text cannot
    // run over the frame.
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    view_.draw(painter, panel.palette, model_.selectionStart(), model_.selectionEnd(),
               hasFocus() && blink_.shown(), caretWidth());
}

void TextBox::changeEvent(QEvent* event)
{
    // The view is given its font only here and in the constructor, so without this it would go on
    // laying the text out in the old one.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        view_.setFont(font());
    QWidget::changeEvent(event);
}

QSize TextBox::sizeHint() const
{
    // The style may change the font while polishing, so this comes before the metrics are read.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // Room for 17 letters x, and at least 14 pixels of height. With an x 7 wide and a font 16 high
    // that is 7 * 17 + 4 = 123 by 18, to which the style adds its frame.
    const QSize text(metrics.horizontalAdvance(u'x') * 17 + 2 * horizontalMargin,
                     std::max(metrics.height(), 14) + 2 * verticalMargin);
    QStyleOptionFrame panel;
    initPanel(panel);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, text, this);
}

QSize TextBox::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QSize text(metrics.maxWidth() + 2 * horizontalMargin,
                     metrics.height() + 2 * verticalMargin);
    QStyleOptionFrame panel;
    initPanel(panel);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, text, this);
}

QRect TextBox::characterRect(int position) const
{
    arrange();
    return view_.characterRect(model_.text(), position);
}

int TextBox::positionAt(QPoint point) const
{
    arrange();
    // The whole widget counts, frame included: a point beside the text still gets a position, and
    // one outside the box gives -1.
    if (!rect().contains(point))
        return -1;
    return int(view_.positionAt(model_.text(), point.x()));
}

std::pair<int, int> TextBox::laidOutStretch() const
{
    arrange();
    return {int(view_.stretchStart()), int(view_.stretchEnd())};
}

// Mouse

void TextBox::mousePressEvent(QMouseEvent* event)
{
    // Any button but the right one puts the caret where it is pressed, as in a line edit: the
    // middle button's paste goes there.
    pressPoint_ = event->position().toPoint();
    // The selection is kept for the context menu, whose entries act on it.
    if (event->button() == Qt::RightButton)
        return;
    // Done before the pointer is turned into a position, as committing can change the text under
    // it.
    commitPreedit();
    // A press soon after a double-click and near it is the third click. With an interval of 400 ms
    // and a drag distance of 10, a press 300 ms later, 3 pixels across and 2 down, selects
    // everything, since 5 is below 10.
    if (tripleClick_.isValid() &&
        tripleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (pressPoint_ - tripleClickPoint_).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance()) {
        selectAll();
        return;
    }
    arrange();
    const qsizetype at = view_.positionAt(model_.text(), pressPoint_.x());
    perform([&] { model_.moveCaret(at, event->modifiers().testFlag(Qt::ShiftModifier)); });
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The selection runs from its anchor to the pointer, character by character, even after a
    // double-click; well below or above the box, it runs to the end or the start.
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    const int y = event->position().toPoint().y();
    const bool toStart = layoutDirection() == Qt::RightToLeft;
    // Measured from the press, not from the box's edge: pressed at y 10 with a threshold of 20,
    // the pointer takes the rest of the text from y 31 on, and the other end from y -11 up. A
    // threshold of 0 turns this off.
    if (threshold > 0 && y > pressPoint_.y() + threshold) {
        moveCaretTo(toStart ? 0 : model_.size(), true);
    } else if (threshold > 0 && y + threshold < pressPoint_.y()) {
        moveCaretTo(toStart ? model_.size() : 0, true);
    } else {
        arrange();
        moveCaretTo(view_.positionAt(model_.text(), event->position().x()), true);
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        offerSelection();
    } else if (event->button() == Qt::MiddleButton) {
        // A press with Shift has extended the selection; dropping it makes the paste go in at the
        // caret instead of replacing the selected text.
        deselect();
        paste(QClipboard::Selection);
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    commitPreedit();
    arrange();
    const std::pair<qsizetype, qsizetype> word =
        words::selectionAt(model_.text(), view_.positionAt(model_.text(), event->position().x()));
    perform([&] { model_.select(word.first, word.second); });
    // Starts the time in which mousePressEvent() takes the next press for a third click.
    tripleClick_.start();
    tripleClickPoint_ = event->position().toPoint();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Drag and drop of text into the box

void TextBox::moveDropCaret(QPointF point)
{
    arrange();
    const qsizetype at = view_.positionAt(model_.text(), point.x());
    // The box's own caret shows where the text would land, so dragging over the box moves it and
    // drops the selection.
    perform([&] { model_.moveCaret(at); });
}

void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    moveDropCaret(event->position());
    event->acceptProposedAction();
}

void TextBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const QString text = event->mimeData()->text();
    arrange();
    const qsizetype at = view_.positionAt(model_.text(), event->position().x());
    // Both steps are in one perform(), so listeners hear of the drop as a single change, with the
    // caret already behind it.
    perform([&] {
        model_.moveCaret(at);
        model_.replaceSelection(text, EditKind::Other);
    });
    event->acceptProposedAction();
    // The mouse reason keeps focusInEvent() from selecting the whole text, as it would for Tab.
    setFocus(Qt::MouseFocusReason);
}

// Input methods

void TextBox::commitPreedit()
{
    if (inputMethod_.commit())
        updateText();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // What the input method commits goes into the text first, and the composition that goes on is
    // then set up around the new caret, the order Qt lays down for these events.
    perform([&] { inputMethod_.edit(*event); });
    inputMethod_.compose(*event);
    // settle() repaints only for a changed text, caret or selection, and an event may change
    // nothing but the text being composed.
    updateText();
    // Lets the input method move its candidate window along with the caret.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImHints:
        return int(inputMethodHints());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        // The other queries do not depend on the layout and are spared the work.
        arrange(); // where the caret and the anchor show
        break;
    default:
        break;
    }
    if (const std::optional<QVariant> answer = inputMethod_.query(query, caretWidth()))
        return *answer;
    return QWidget::inputMethodQuery(query);
}

} // namespace textbox
