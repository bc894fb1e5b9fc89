// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The dictionary window through real key and mouse events, offscreen.
#include "dictionary/content.h"
#include "forms/runtime.h"
#include "support/contentstore.h"
#include "support/fakeopener.h"
#include "support/freshprogram.h"
#include "support/modal.h"
#include "support/testmain.h"
#include "support/twips.h"
#include "support/typing.h"
#include "textbox/textboxmenu.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/publisher.h"
#include "windows/title.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

QString storeLineText(int index)
{
    return QString::fromStdU16String(storeLine(index));
}

} // namespace

// Drives a single Diction window with Qt Test key and mouse events and checks what the search box,
// the term list and the definition show afterwards. Qt Test runs init() and cleanup() around each
// test function, and around each row of a _data table, so every case begins with a newly started
// program and leaves nothing to the next. Most cases type a few letters, act on a control, then
// compare rows, texts, caret or focus. The expected rows, such as 34 for "ане" or 241 for "круп",
// follow the order of the stored terms, so inserting a term above them shifts these numbers.
class DictionTest : public QObject {
    Q_OBJECT

private:
    FreshProgram runtime_;
    // Null until the first init(), which sets it again for each test because the window belongs to
    // the program just started.
    Diction* window_ = nullptr;

    Diction& window() { return *window_; }

    // Clicks the middle of a row. Scrolling comes first because visualItemRect() answers in
    // viewport coordinates, and a row out of view would put the click outside the viewport. The
    // event goes to the viewport, where an item view takes its mouse input.
    void clickItem(int row)
    {
        QListWidget& list = window().List1;
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

    // The window's visible state: search text, selection, definition.
    std::tuple<QString, int, QString> state()
    {
        // A tuple lets a test take a snapshot before an action and compare it whole afterwards.
        // Caret, focus and the hidden lists are not part of it, so tests that care about those
        // check them separately.
        return {window().Edit1.Text(), window().List1.ListIndex(), window().edit2.Text()};
    }

private Q_SLOTS:
    void init()
    {
        runtime_.start();
        window_ = &runtime_.program().dictionaryWindow();
        window_->Show();
        // Activation arrives asynchronously, and QApplication::focusWidget() is only meaningful in
        // an active window. If the wait fails, Qt Test skips the test function.
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }

    // Qt Test calls this after a failed test too, so an early return from a QVERIFY still stops
    // the program.
    void cleanup() { runtime_.stop(); }

    // Before any typing the first term is already selected while the definition stays empty: a
    // selection alone shows nothing.
    void firstDisplay()
    {
        QCOMPARE(window().Edit1.Text(), QString());
        QCOMPARE(QApplication::focusWidget(), &window().Edit1);
        QCOMPARE(window().List1.ListIndex(), 0);
        QCOMPARE(window().List1.Text(), u"абсцесс"_s);
        QCOMPARE(window().edit2.Text(), QString());
        QCOMPARE(window().List1.ListCount(), 556);
        QCOMPARE(window().List2.ListCount(), 556);
        // List2 holds as many rows as List1 but has no current one until Enter is used;
        // enterShowsTheDefinition() then finds it on the same row as the term.
        QCOMPARE(window().List2.ListIndex(), -1);
        QVERIFY(!window().List2.isVisible());
        QVERIFY(!window().List3.isVisible());
        QCOMPARE(window().windowTitle(), u"Словарь патанатомических терминов"_s);
        QCOMPARE(window().menu.title(), u"Mеню"_s);
        QCOMPARE(window().Oprogramme.text(), u"О программе..."_s);
        QCOMPARE(window().Label4.text(), windows::SiteAddress);
        QCOMPARE(window().Label6.text(), windows::copyrightLine);
    }

    void termListRowsAreListBoxRows()
    {
        // The search's term stands out while the user types in the search box, and every row
        // is a line of text high, whatever the style draws item views with.
        typeText(&window().Edit1, u"ане"_s);
        QCOMPARE(QApplication::focusWidget(), &window().Edit1);
        forms::ListBox& list = window().List1;
        const QRect row = list.visualItemRect(list.currentItem());
        // The font height may be fractional while a row is whole pixels, hence the rounding up: a
        // height of 14.3 allows a row of 15.
        QVERIFY2(row.height() <= qCeil(QFontMetricsF(list.font()).height()),
                 qPrintable(QString::number(row.height())));
        // The grabbed image is in device pixels and the row rectangle in logical ones, so points
        // are scaled before a pixel is read: at a ratio of 2, point (100, 8) is pixel (200, 16).
        const QImage drawn = list.viewport()->grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        // Right of the text, and clear of a focus frame.
        const QPoint inside = row.topRight() + QPoint(-row.width() / 4, row.height() / 2);
        // The search box has the focus here, so this asks for the full highlight colour on a list
        // that is not focused, not a paler one.
        QCOMPARE(drawn.pixelColor(inside * ratio),
                 list.palette().color(QPalette::Active, QPalette::Highlight));
        const QPoint above = inside - QPoint(0, row.height()); // the found term ends the view
        QCOMPARE(drawn.pixelColor(above * ratio), list.palette().color(QPalette::Base));
    }

    void typingSelectsAndEmptiesTheDefinition()
    {
        // Enter on the untouched window shows the first term, which proves that the definition can
        // be filled before the test looks at it being emptied. Enter also puts the term in the
        // search box, so the box is cleared before "сеп" is typed.
        QTest::keyClick(&window().Edit1, Qt::Key_Return);
        QVERIFY(!window().edit2.Text().isEmpty());
        window().Edit1.clear();
        const QString typed = u"сеп"_s;
        for (const QChar c : typed) {
            // Filled again before every letter; otherwise only the first letter would have
            // anything to empty and the later checks would pass by themselves.
            window().edit2.setText(u"stale"_s);
            typeText(&window().Edit1, c);
            QCOMPARE(window().edit2.Text(), QString());
        }
        QCOMPARE(window().List1.ListIndex(), 444);
        // Three letters typed, caret after the third: the search moves the selection in the list
        // but neither completes the text nor moves the caret.
        QCOMPARE(window().Edit1.SelStart(), 3);
    }

    void enterShowsTheDefinition_data()
    {
        QTest::addColumn<bool>("inList");
        // The number of auto-repeat pairs, each a release and a press, sent between the first
        // press and the final release.
        QTest::addColumn<int>("repeats");
        QTest::newRow("released in the search box") << false << 0;
        QTest::newRow("released in the term list") << true << 0;
        QTest::newRow("held in the search box") << false << 20;
        QTest::newRow("held in the term list") << true << 20;
    }

    // Enter must work the same from the search box and from the list, and holding the key must
    // show the definition once, not once per repeat.
    void enterShowsTheDefinition()
    {
        QFETCH(bool, inList);
        QFETCH(int, repeats);
        typeText(&window().Edit1, u"ане"_s);
        QWidget* target = &window().Edit1;
        if (inList) {
            window().List1.SetFocus();
            target = &window().List1;
        }
        int shown = 0;
        // Counts only the changes that leave text in the box: the comparison adds 1 for a shown
        // definition and 0 for an emptied one.
        connect(&window().edit2, &QPlainTextEdit::textChanged, this,
                [&] { shown += !window().edit2.Text().isEmpty(); });
        QTest::keyPress(target, Qt::Key_Return);
        // A key held down repeats as X11 has it: a release and a press, both marked so.
        for (int i = 0; i < repeats; ++i) {
            // Built by hand because QTest::keyPress() and keyRelease() do not mark events as
            // auto-repeat, which is the last argument here. sendEvent() delivers at once and takes
            // no ownership, so events on the stack are fine.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
            QApplication::sendEvent(target, &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
            QApplication::sendEvent(target, &press);
        }
        QCOMPARE(window().edit2.Text(), QString()); // Enter acts on release, the last one
        QTest::keyRelease(target, Qt::Key_Return);
        QCOMPARE(window().edit2.Text(), storeLineText(34));
        // With 20 repeats the target has seen 21 releases by now, and only the last, unmarked one
        // may have filled the definition.
        QCOMPARE(shown, 1);
        QCOMPARE(window().Edit1.Text(), u"аневризма"_s);
        // "ане" has been replaced by the whole term, and the caret stands after its ninth and last
        // letter.
        QCOMPARE(window().Edit1.SelStart(), 9);
        QCOMPARE(window().List2.ListIndex(), 34);
    }

    // The keypad's key has its own code, Key_Enter rather than Key_Return, so handling one does
    // not cover the other.
    void keypadEnterToo()
    {
        typeText(&window().Edit1, u"ане"_s);
        QTest::keyClick(&window().Edit1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window().edit2.Text(), storeLineText(34));
    }

    void doubleClickShowsTheChosenTerm()
    {
        // The search box starts with other text, so "круп" in it afterwards can only come from the
        // double-click.
        typeText(&window().Edit1, u"абв"_s);
        QListWidget& list = window().List1;
        list.scrollToItem(list.item(242));
        // What a mouse sends: a click, then the second press as a double-click, and its release.
        const QPoint at = list.visualItemRect(list.item(242)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(window().Edit1.Text(), u"круп"_s);
        // Typing "круп" would select row 241, as typedCroupShowsCroupous() shows. Filling the box
        // from a double-click must therefore not move the selection off the chosen row 242.
        QCOMPARE(window().List1.ListIndex(), 242);
        QCOMPARE(window().edit2.Text(), storeLineText(242));
    }

    // "крупозный" at row 241 comes before "круп" at 242 and also begins with the typed letters, so
    // the earlier row wins even over an exact match.
    void typedCroupShowsCroupous()
    {
        typeText(&window().Edit1, u"круп"_s);
        QCOMPARE(window().List1.ListIndex(), 241);
        QTest::keyClick(&window().Edit1, Qt::Key_Return);
        QCOMPARE(window().Edit1.Text(), u"крупозный"_s);
        QCOMPARE(window().edit2.Text(), storeLineText(241));
    }

    void arrowsMoveTheFocus_data()
    {
        // "leave" takes the focus from the search box to the list, "back" returns it.
        QTest::addColumn<Qt::Key>("leave");
        QTest::addColumn<Qt::Key>("back");
        QTest::newRow("down, right") << Qt::Key_Down << Qt::Key_Right;
        QTest::newRow("up, left") << Qt::Key_Up << Qt::Key_Left;
    }

    void arrowsMoveTheFocus()
    {
        QFETCH(Qt::Key, leave);
        QFETCH(Qt::Key, back);
        typeText(&window().Edit1, u"рак"_s);
        // Puts the caret inside the word, so that finding it at 3 after the return shows it was
        // moved to the end and not merely kept.
        window().Edit1.setSelStart(1);
        QTest::keyPress(&window().Edit1, leave);
        QCOMPARE(QApplication::focusWidget(), &window().List1);
        // The press has already moved the focus, so the release reaches the list, as it would from
        // a keyboard. It must not send the focus back, which the check after the next press
        // confirms.
        QTest::keyRelease(QApplication::focusWidget(), leave);

        QTest::keyPress(&window().List1, back);
        QCOMPARE(QApplication::focusWidget(), &window().List1); // leaves on release
        QTest::keyRelease(&window().List1, back);
        QCOMPARE(QApplication::focusWidget(), &window().Edit1);
        QCOMPARE(window().Edit1.SelStart(), 3);
        QVERIFY(!window().Edit1.hasSelectedText());
    }

    // Clicks and arrow keys in the list move only its own selection. The search box and the
    // definition keep the last term shown until Enter takes the new row, 42 here.
    void theListAloneChangesNothingElse()
    {
        typeText(&window().Edit1, u"ане"_s);
        QTest::keyClick(&window().Edit1, Qt::Key_Return);
        const QString shown = window().edit2.Text();
        clickItem(40);
        QCOMPARE(window().List1.ListIndex(), 40);
        QTest::keyClick(&window().List1, Qt::Key_Down);
        QTest::keyClick(&window().List1, Qt::Key_Down);
        QCOMPARE(window().List1.ListIndex(), 42);
        QCOMPARE(window().Edit1.Text(), u"аневризма"_s);
        QCOMPARE(window().edit2.Text(), shown);
        QTest::keyClick(&window().List1, Qt::Key_Return);
        QCOMPARE(window().edit2.Text(), storeLineText(42));
        QCOMPARE(window().Edit1.Text(), u"аплазия"_s);
    }

    void tabOrder()
    {
        // The focus starts in the search box, so the third Tab closes the circle. Tab must also
        // leave the definition area rather than act as text there.
        QWidget* expected[] = {&window().List1, &window().edit2, &window().Edit1};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void longestDefinitionFits()
    {
        // Line 21, the longest at 270 characters, shows whole without scrolling.
        window().List1.setListIndex(21);
        QTest::keyClick(&window().List1, Qt::Key_Return);
        // size() counts UTF-16 units. The exact figure ties row 21 to the text this case relies
        // on, so a change to that definition shows up here.
        QCOMPARE(window().edit2.Text().size(), 270);
        QVERIFY(window().edit2.document()->size().height() <= window().edit2.viewport()->height());
        QVERIFY(!window().edit2.verticalScrollBar()->isVisible());
    }

    void definitionIsPlainReadOnlyText()
    {
        // A line that looks like markup is shown as it stands, and the user cannot type into it.
        window().edit2.setText(u"<b>не разметка</b>"_s);
        QCOMPARE(window().edit2.toPlainText(), u"<b>не разметка</b>"_s);
        window().edit2.setFocus();
        typeText(&window().edit2, u"абв"_s);
        QCOMPARE(window().edit2.Text(), u"<b>не разметка</b>"_s);
    }

    // Closing the about dialog counts as activating the window anew: the definition is emptied and
    // the search runs again on the box's text. Row 242 was chosen by hand, but searching for
    // "круп" gives 241. Compare switchingProgramsIsNoActivation(), where nothing changes.
    void aboutClosingReactivates()
    {
        typeText(&window().Edit1, u"круп"_s);
        clickItem(242);
        QTest::keyClick(&window().List1, Qt::Key_Return);
        QCOMPARE(window().edit2.Text(), storeLineText(242));

        bool sawDialog = false;
        // Set up before the trigger, since the dialog has come and gone by the time trigger()
        // returns. The cast gives null for any other kind of dialog, which leaves the flag false.
        whenModalOpens([&](QWidget& dialog) { sawDialog = qobject_cast<about*>(&dialog); });
        window().Oprogramme.trigger();
        QVERIFY(sawDialog);
        QCOMPARE(window().edit2.Text(), QString());
        QCOMPARE(window().List1.ListIndex(), 241);
        QCOMPARE(window().Edit1.Text(), u"круп"_s);
    }

    void f10GivesTheMenuBarTheKeyboard_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<QList<int>>("leave");
        const QList<int> escape{Qt::Key_Escape};
        const QList<int> f10{Qt::Key_F10};
        // Down opens the menu, the first Escape closes it with the bar still holding the keyboard,
        // and the second leaves the bar.
        const QList<int> opened{Qt::Key_Down, Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("search box, Escape") << false << escape;
        QTest::newRow("search box, F10 again") << false << f10;
        QTest::newRow("search box, menu opened and closed") << false << opened;
        QTest::newRow("term list, Escape") << true << escape;
        QTest::newRow("term list, menu opened and closed") << true << opened;
    }

    void f10GivesTheMenuBarTheKeyboard()
    {
        QFETCH(bool, fromList);
        QFETCH(QList<int>, leave);
        typeText(&window().Edit1, u"ане"_s);
        QTest::keyClick(&window().Edit1, Qt::Key_Return);
        QWidget* start = &window().Edit1;
        if (fromList) {
            QTest::keyClick(&window().Edit1, Qt::Key_Down);
            start = &window().List1;
        }
        QCOMPARE(QApplication::focusWidget(), start);
        // Taken after the move to the list, so that only the trip through the menu bar is
        // compared.
        const auto before = state();

        QMenuBar* bar = window().menuBar();
        QTest::keyClick(start, Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(bar->activeAction(), window().menu.menuAction());
        QVERIFY(!window().menu.isVisible()); // highlighted, not open yet
        for (const int key : leave) {
            // Looked up for every key, because an open menu takes the keyboard as a popup and the
            // bar takes it again once the menu closes.
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target ? target : bar, Qt::Key(key));
        }
        QVERIFY(!window().menu.isVisible());
        QVERIFY(!bar->activeAction());
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(state(), before);
    }

    void f10ThenDownOrEnterOpensTheMenu_data()
    {
        QTest::addColumn<int>("open");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void f10ThenDownOrEnterOpensTheMenu()
    {
        QFETCH(int, open);
        QMenuBar* bar = window().menuBar();
        QTest::keyClick(&window().Edit1, Qt::Key_F10);
        QTest::keyClick(bar, Qt::Key(open));
        QTRY_VERIFY(window().menu.isVisible());
        // The entry must already be active when the menu opens, as the Enter sent below chooses it
        // without any arrow key.
        QCOMPARE(window().menu.activeAction(), &window().Oprogramme);

        bool sawDialog = false;
        whenModalOpens([&](QWidget& dialog) { sawDialog = qobject_cast<about*>(&dialog); });
        QTest::keyClick(&window().menu, Qt::Key_Return);
        QVERIFY(sawDialog);
        QVERIFY(!window().menu.isVisible());
    }

    void shiftF10OpensTheContextMenu_data()
    {
        QTest::addColumn<bool>("inDefinition");
        QTest::newRow("search box") << false;
        QTest::newRow("definition area") << true;
    }

    void shiftF10OpensTheContextMenu()
    {
        // As the Menu key does, which a laptop often lacks: the control's own menu, at its
        // caret, and the menu bar left alone.
        QFETCH(bool, inDefinition);
        typeText(&window().Edit1, u"ане"_s);
        QTest::keyClick(&window().Edit1, Qt::Key_Return);
        QWidget* control = &window().Edit1;
        if (inDefinition) {
            control = &window().edit2;
            control->setFocus();
        }
        const auto before = state();
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The menu's parent may be the control itself or a widget inside it, such as the viewport
        // of a scrolling text area.
        QVERIFY(menu->parentWidget() == control || control->isAncestorOf(menu->parentWidget()));
        // menu->pos() is a screen position; mapped back, it must fall within the control.
        QVERIFY(control->rect().contains(control->mapFromGlobal(menu->pos())));
        QVERIFY(!window().menuBar()->activeAction());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), control);
        QCOMPARE(state(), before);
    }

    void altWithALetterTypesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The search box's whole text afterwards: "ане" where the key must add nothing, "ане@" for
        // the AltGr row.
        QTest::addColumn<QString>("typed");
        QTest::newRow("Alt+M") << int(Qt::Key_M) << u"m"_s << Qt::KeyboardModifiers(Qt::AltModifier)
                               << u"ане"_s;
        QTest::newRow("Alt+Shift+M")
            << int(Qt::Key_M) << u"M"_s
            << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << u"ане"_s;
        // Qt gives a letter outside Latin the code of its capital, so the key is the capital В
        // while the text it carries is the small one.
        QTest::newRow("Alt+в, a Russian layout")
            << int(u'В') << u"в"_s << Qt::KeyboardModifiers(Qt::AltModifier) << u"ане"_s;
        QTest::newRow("Alt+1") << int(Qt::Key_1) << u"1"_s << Qt::KeyboardModifiers(Qt::AltModifier)
                               << u"ане"_s;
        // Windows' AltGr, which types the third letter of a key.
        QTest::newRow("Ctrl+Alt+Q, AltGr's @")
            << int(Qt::Key_Q) << u"@"_s
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << u"ане@"_s;
    }

    void altWithALetterTypesNothing()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        typeText(&window().Edit1, u"ане"_s);
        // sendKeyEvent() takes the text separately from the key, whereas keyClick() derives it
        // from the key and could not send "@" with Key_Q or a Cyrillic letter.
        QTest::sendKeyEvent(QTest::Click, &window().Edit1, Qt::Key(key), text, modifiers);
        QCOMPARE(window().Edit1.Text(), typed);
        QCOMPARE(window().Edit1.SelStart(), typed.size());
        QCOMPARE(QApplication::focusWidget(), &window().Edit1);
    }

    void switchingProgramsIsNoActivation()
    {
        typeText(&window().Edit1, u"ане"_s);
        QTest::keyClick(&window().Edit1, Qt::Key_Return);
        const auto before = state();
        // Another program's window takes the focus and gives it back.
        QWidget other;
        other.show();
        other.activateWindow();
        // Both waits matter: activation is asynchronous, and comparing earlier would look at a
        // window that had not yet lost or regained the focus.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QCOMPARE(state(), before);
    }

    void siteLinkLaunches()
    {
        FakeOpener opener;
        typeText(&window().Edit1, u"ане"_s);
        QTest::keyClick(&window().Edit1, Qt::Key_Return);
        const auto before = state();
        QTest::mouseClick(&window().Label4, Qt::LeftButton);
        QTest::mouseClick(&window().Label4, Qt::LeftButton);
        const QString address = u"http://"_s + windows::SiteAddress;
        QCOMPARE(opener.launches(2), QStringList({address, address}));
        QCOMPARE(state(), before);
    }

    void failedLaunchIsReported()
    {
        FakeOpener noOpener(false);
        typeText(&window().Edit1, u"ане"_s);
        const auto before = state();
        QTest::mouseClick(&window().Label4, Qt::LeftButton);
        // The message waits for the user; the program does not.
        QMessageBox* box = nullptr;
        // The assignment sits inside the condition so that the macro repeats the lookup until the
        // box appears, and leaves the pointer ready for the checks below.
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
        QVERIFY2(box->text().contains(FakeOpener::program()), qPrintable(box->text()));
        QCOMPARE(box->windowTitle(), windows::programTitle);
        QVERIFY(!box->parent()); // no window that goes takes the message along
        QCOMPARE(state(), before);
        QVERIFY(window().isVisible());
        // Only the dictionary window is counted; the message box does not add to the loaded forms.
        QCOMPARE(runtime_->loadedFormCount(), 1);

        // Enter dismisses the box on its press; its release lands on the search box behind,
        // which never saw the press.
        const QPointer<QMessageBox> dismissed(box);
        QTest::keyPress(box, Qt::Key_Return);
        QTRY_VERIFY(dismissed.isNull() || !dismissed->isVisible());
        QTest::keyRelease(&window().Edit1, Qt::Key_Return);
        // Enter acts on release, so a search box that ignored the absence of a press would now
        // show the definition for "ане".
        QCOMPARE(window().edit2.Text(), QString());
        QCOMPARE(state(), before);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("control");
        // Left, top, width and height in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips,
        // so Edit1's 120, 120, 6135, 285 come to 8, 8, 409, 19.
        QTest::addColumn<QRect>("twips");
        QTest::newRow("List3") << u"List3"_s << QRect(4320, 2040, 1935, 840);
        QTest::newRow("edit2") << u"edit2"_s << QRect(120, 4200, 6135, 1455);
        QTest::newRow("List2") << u"List2"_s << QRect(4320, 1440, 1935, 3180);
        QTest::newRow("List1") << u"List1"_s << QRect(120, 480, 6135, 3570);
        QTest::newRow("Edit1") << u"Edit1"_s << QRect(120, 120, 6135, 285);
        QTest::newRow("Label4") << u"Label4"_s << QRect(5160, 6000, 1095, 255);
        QTest::newRow("Label6") << u"Label6"_s << QRect(3480, 5760, 2775, 255);
        QTest::newRow("client area") << u"client"_s << QRect(0, 0, 6345, 6255);
    }

    void geometry()
    {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        // Found by object name, so the names in the table must match those set on the controls.
        const auto* widget = window().findChild<QWidget*>(control);
        // Only "client" may find no widget; any other name that finds none fails here instead of
        // being compared with the client area.
        QVERIFY(widget || control == u"client"_s);
        const QRect actual =
            widget ? widget->geometry() : QRect(QPoint(), window().clientArea()->size());
        QCOMPARE(actual, pixelsFromTwips(twips));
    }

    void fixedWindow()
    {
        const Qt::WindowFlags flags = window().windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        QVERIFY(window().cursor().shape() != Qt::WaitCursor);
    }

    void accessibleNames()
    {
        // Read through the accessibility interface, as a screen reader does. Qt keeps the
        // interface in its own cache, so it is not deleted here.
        QAccessibleInterface* searchBox = QAccessible::queryAccessibleInterface(&window().Edit1);
        QVERIFY(searchBox);
        QCOMPARE(searchBox->text(QAccessible::Name), u"Поиск термина"_s);
        QCOMPARE(searchBox->text(QAccessible::Description), u"Введите термин"_s);
        QCOMPARE(window().List1.accessibleName(), u"Термины"_s);
        QCOMPARE(window().List1.toolTip(), u"Двойной щелчек для выбора"_s);
        QVERIFY(!window().edit2.accessibleName().isEmpty());
    }

    void qtOwnStringsInRussian()
    {
        // The definition area's context menu is Qt's own; it speaks the program's language
        // whatever the desktop's (the tests run with none set).
        const std::unique_ptr<QMenu> menu(window().edit2.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        // filter() matches part of a text, so a mnemonic's "&" or a shortcut after the words does
        // no harm; the count also rules out a second such entry.
        QVERIFY2(texts.filter(u"Копировать"_s).size() == 1, qPrintable(texts.join(u", "_s)));
        QVERIFY2(texts.filter(u"Выделить всё"_s).size() == 1, qPrintable(texts.join(u", "_s)));
        for (const QString& text : texts)
            QVERIFY2(text.contains(QRegularExpression(u"\\p{Cyrillic}"_s)), qPrintable(text));

        QMessageBox box(QMessageBox::Information, windows::programTitle, QString(),
                        QMessageBox::Ok | QMessageBox::Cancel);
        // The box is never shown: its buttons exist, with their texts, from construction. The "&"
        // is dropped because its place in the word is not the point.
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), u"Отмена"_s);
    }

    void searchBoxMenuInRussian()
    {
        // The search box's menu takes a line edit's strings from Qt's translations, and the
        // one of its own from the program's.
        const std::unique_ptr<QMenu> menu(window().Edit1.createContextMenu(nullptr));
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // A menu text may carry its shortcut after a tab; "&Копировать\tCtrl+C" is cut to
            // "&Копировать".
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        }
        const QStringList expected{u"&Отменить действие"_s, u"&Повторить действие"_s,
                                   u"&Вырезать"_s,          u"&Копировать"_s,
                                   u"В&ставить"_s,          u"Удалить"_s,
                                   u"Выделить всё"_s};
        // Compares order and mnemonics as well as wording, so an added or moved entry fails too.
        QCOMPARE(texts, expected);
        // Looked up directly by context and source text, as this message is not one of the menu's
        // entries here.
        QCOMPARE(QCoreApplication::translate(textbox::editMenuContext, textbox::undoTooLargeText),
                 u"Последняя правка слишком велика, чтобы её отменить"_s);
    }

    void hugePasteStaysUsable()
    {
        typeText(&window().Edit1, u"ане"_s);
        // 1 << 20 is 1,048,576 letters, all of which the box must keep.
        const QString huge(1 << 20, u'ж');
        window().Edit1.setText(huge);
        QCOMPARE(window().Edit1.Text().size(), huge.size());
        // No term begins with such a run, and a search that finds nothing leaves the selection
        // where "ане" put it.
        QCOMPARE(window().List1.ListIndex(), 34);
        // A right-to-left override, an emoji that takes two UTF-16 units and a control character:
        // odd input that also matches no term and must leave the row alone.
        window().Edit1.setText(u"\u202Eабв\U0001F600\u0007"_s);
        QCOMPARE(window().List1.ListIndex(), 34);
        window().Edit1.clear();
        // Empty text is not a failed search: it returns the selection to the first row, as at
        // first display.
        QCOMPARE(window().List1.ListIndex(), 0);
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
FORMS_TEST_MAIN(DictionTest)
#include "test_diction.moc"
