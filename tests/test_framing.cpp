// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The splash at start-up, the closing window, and the end of the program, offscreen; on the
// windows platform also the native windows' styles and the end of a Windows session.
#include "forms/runtime.h"
#include "support/fakeopener.h"
#include "support/freshprogram.h"
#include "support/modal.h"
#include "support/testmain.h"
#include "support/twips.h"
#include "support/windowlookup.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/endlog.h"
#include "windows/logo.h"
#include "windows/title.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Whether `front` is stacked above `back` among the window's drawn controls.
bool above(const QWidget& front, const QWidget& back)
{
    // Qt keeps siblings in stacking order in children(), the later ones drawn on top, so a higher
    // index means nearer the viewer. Both widgets must share one parent: a control from elsewhere
    // is not in the list, gets index -1 and makes the comparison meaningless.
    const QObjectList order = front.parentWidget()->children();
    return order.indexOf(&front) > order.indexOf(&back);
}

} // namespace

// Most tests here reach a window through the program's accessors, show it and then call its tick
// procedure by hand, which makes a countdown of seconds take no time. Where the event loop itself
// matters, as with deferred deletion, a modal dialog or the whole run, the loop is really run.
// Windows hand over to one another from splash to dictionary to closing window, and
// lastFormUnloaded marks the end.
class FramingTest : public QObject {
    Q_OBJECT

public:
    // What is on screen when closingAtEveryStage makes its first close. AboutOpen closes the
    // dictionary underneath the dialog first, AboutClosing closes the dialog first and the
    // dictionary straight after it.
    enum class Stage { Splash, Dictionary, AboutOpen, AboutClosing, ClosingWindow };
    // How the open About dialog is brought down without the user closing it: by the session, by
    // losing its own window, or by losing the dictionary's window.
    enum class Ending { SessionEnd, DialogDestroyed, DictionaryDestroyed };

private:
    // The one state the tests share. Its program() leads to the windows, its arrow operator to the
    // run time that counts and ends the forms.
    FreshProgram runtime_;

private Q_SLOTS:
    // Qt Test calls this before every test function and before every data row, so no row sees
    // windows or counters left over from another.
    void init() { runtime_.start(); }

    void cleanup() { runtime_.stop(); }

    // The countdown in numbers: loading credits 1000, the first tick makes it 2000, and the second
    // reaches 3000, where the dictionary takes over.
    void splashHandsOverOnTheSecondTick()
    {
        logo& splash = runtime_.program().splash();
        splash.Show();
        // The load ran the tick procedure once.
        QCOMPARE(splash.Elapsed, 1000);
        QVERIFY(splash.Timer1.Enabled());
        QCOMPARE(splash.Timer1.Interval(), 1000);
        QCOMPARE(splash.Timer1.timerType(), Qt::PreciseTimer); // never short of its interval
        // The hourglass and the icon come right after the first frame, well before a tick.
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTRY_COMPARE_WITH_TIMEOUT(splash.cursor().shape(), Qt::WaitCursor, 500);
        QVERIFY(!splash.windowIcon().isNull());
        QVERIFY(!findWindow<Diction>());

        // Called directly instead of waiting a second. It credits 1000 like a real tick, and 2000
        // is still short of the hand-over.
        splash.Timer1_Timer();
        QCOMPARE(splash.Elapsed, 2000);
        QVERIFY(!findWindow<Diction>());

        // Recorded from inside the unloaded signal, because only at that moment can the order be
        // seen. The dictionary must already be up when the splash goes: a splash that unloads as
        // the only form ends the program, as splashClosedEarlyEndsTheProgram checks.
        bool dictionShownFirst = false;
        connect(&splash, &forms::Form::unloaded, this, [&] {
            const Diction* dictionary = findWindow<Diction>();
            dictionShownFirst = dictionary && dictionary->isVisible();
        });
        splash.Timer1_Timer();
        QVERIFY(dictionShownFirst);
        QVERIFY(!splash.isVisible());
        // The one form still loaded is the dictionary; the splash no longer counts although its
        // object may not have been deleted yet.
        QCOMPARE(runtime_->loadedFormCount(), 1);
        Diction* dictionary = findWindow<Diction>();
        QVERIFY(dictionary);
        // The hourglass belongs to the splash alone and must not carry over to the window the user
        // works in.
        QVERIFY(dictionary->cursor().shape() != Qt::WaitCursor);
        QCOMPARE(dictionary->List1.ListIndex(), 0);
    }

    void eachWindowIsOneAtATimeAndFreshOnceGone_data()
    {
        QTest::addColumn<QString>("window");
        // These names are matched in the test's get lambda, where a name that is none of the first
        // three falls through to the About dialog.
        for (const char* name : {"splash", "dictionary", "closing", "about"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void eachWindowIsOneAtATimeAndFreshOnceGone()
    {
        // What every window asks the program for is the one that is there, built or loaded;
        // once it has unloaded, a new one, and the run time deletes the old one.
        QFETCH(QString, window);
        windows::Program& program = runtime_.program();
        // The return type is spelt out because the branches return different window classes, which
        // a lambda could not deduce to one type. Each call asks the program anew, so comparing the
        // addresses of two calls shows whether it gave the same window.
        const auto get = [&]() -> forms::Form& {
            if (window == u"splash"_s)
                return program.splash();
            if (window == u"dictionary"_s)
                return program.dictionaryWindow();
            if (window == u"closing"_s)
                return program.closingWindow();
            return program.aboutDialog();
        };
        forms::Form& first = get();
        // Asking for a window builds it but does not load it; loading happens with Show.
        QCOMPARE(first.state(), forms::FormState::NotLoaded);
        QCOMPARE(&get(), &first);
        first.Show(); // the About dialog modeless here, not to wait on it
        QCOMPARE(&get(), &first);
        // A QPointer turns null when its object is deleted, so the test can tell an unloaded
        // window from a deleted one.
        const QPointer<forms::Form> old(&first);
        first.Unload();
        forms::Form& again = get();
        // The old window must still exist here. That makes the address comparison below
        // meaningful, since memory already freed could have been reused for the new window at the
        // same address.
        QVERIFY(old);
        QVERIFY(&again != old.data());
        QCOMPARE(again.state(), forms::FormState::NotLoaded);
        again.Show();
        QVERIFY(again.isLoaded());
        // Deletion of the unloaded window waits for the event loop, so the pointer becomes null
        // only after this.
        runEventLoop();
        QVERIFY(old.isNull());
    }

    void nothingTicksOnceTheDictionaryIsUp()
    {
        logo& splash = runtime_.program().splash();
        splash.Show();
        splash.Timer1_Timer();
        splash.Timer1_Timer();
        Diction* dictionary = findWindow<Diction>();
        QVERIFY(dictionary);
        // The caret blinks only in an active window with the focus, and the count at the end
        // relies on that blinking.
        QVERIFY(QTest::qWaitForWindowActive(dictionary));
        // Deletes the unloaded splash now instead of at the next event loop, so that neither it
        // nor its controls turn up in the lists gathered below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Every timer registered now, by the object it ticks for: the windows' own and their
        // controls', and the run time's.
        QList<QObject*> objects{qApp};
        // Top-level widgets are not children of the application object, so the loop after this
        // adds each window and its descendants separately.
        objects += qApp->findChildren<QObject*>();
        for (QWidget* window : QApplication::topLevelWidgets())
            objects += window->findChildren<QObject*>() << window;
        // Timers are asked of the dispatcher and not of QTimer objects alone, because an object
        // can also tick through startTimer without owning a QTimer.
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        int ticking = 0;
        for (QObject* object : std::as_const(objects)) {
            if (dispatcher->registeredTimers(object).isEmpty())
                continue;
            // The one thing that may tick is the caret blinking in the focused search box.
            QVERIFY2(object->parent() == &dictionary->Edit1, object->metaObject()->className());
            ++ticking;
        }
        // Exactly one, not at most one: finding the caret's timer also proves that the search
        // above does find running timers.
        QCOMPARE(ticking, 1);
        for (const QTimer* timer : dictionary->findChildren<QTimer*>())
            QVERIFY(!timer->isActive());
    }

    void handOverTestIsAtLeastNotEquality()
    {
        logo& splash = runtime_.program().splash();
        splash.Show();
        // The tick takes the count from 2500 to 3500 without ever being 3000. A hand-over that
        // tested for equality would miss it and leave the splash up.
        splash.Elapsed = 2500; // a tick credits 1000, past 3000
        splash.Timer1_Timer();
        QVERIFY(findWindow<Diction>());
        QVERIFY(!splash.isLoaded());
    }

    void splashLinkKeepsTheCountdown()
    {
        // Takes the place of the real browser launch for as long as it is in scope and records the
        // addresses it is asked to open.
        FakeOpener opener;
        logo& splash = runtime_.program().splash();
        splash.Show();
        QTest::mouseClick(&splash.Label4, Qt::LeftButton);
        QCOMPARE(opener.launches(1), QStringList(QStringLiteral("http://" DICTION_SITE_ADDRESS)));
        QVERIFY(splash.Timer1.Enabled());
        // Still the 1000 from loading: the click neither credits a tick nor starts the count
        // again.
        QCOMPARE(splash.Elapsed, 1000);
        QVERIFY(splash.isVisible());
    }

    void splashClosedEarlyEndsTheProgram()
    {
        // The spy has to exist before the close, because it counts only signals sent after it was
        // made.
        QSignalSpy ended(runtime_.get(), &forms::Runtime::lastFormUnloaded);
        logo& splash = runtime_.program().splash();
        splash.Show();
        splash.close();
        // The splash was the only loaded form, so its unloading is the last one, and it must be
        // reported once and not again by later clean-up.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!splash.Timer1.isActive());
        QVERIFY(!findWindow<Diction>());
    }

    void splashLinkWithoutABrowser()
    {
        // The message that no browser could be started stays up over the hand-over; the
        // splash goes as it would have, and the dictionary comes.
        FakeOpener noOpener(false);
        // With false the opener reports failure, which brings up the message box.
        logo& splash = runtime_.program().splash();
        splash.Show();
        // Two ticks are still needed after loading, so the hand-over comes after about 40 ms
        // instead of two seconds.
        splash.Timer1.setInterval(20); // real ticks through the event loop, fifty times as fast
        const QPointer<logo> alive(&splash);
        QTest::mouseClick(&splash.Label4, Qt::LeftButton);
        // The box is already up when the click returns, so showing it does not block; a blocking
        // box would hold the test inside mouseClick.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // A box that had the splash as its parent would be deleted along with it at the hand-over,
        // before the user could read it.
        QVERIFY(!box->parent());
        QCOMPARE(splash.Elapsed, 1000); // the countdown goes on
        QTRY_VERIFY(findWindow<Diction>());
        // Lets the splash's deferred deletion happen, so that the checks below see the box after
        // its opener has really gone.
        runEventLoop();
        QVERIFY(alive.isNull());
        QVERIFY(box && box->isVisible());
        QVERIFY(findWindow<Diction>()->isVisible());
        QCOMPARE(runtime_->loadedFormCount(), 1);
        box->close();
        // Once closed, the box deletes itself, and that too needs the event loop, hence the
        // retrying check.
        QTRY_VERIFY(box.isNull());
        QVERIFY(findWindow<Diction>()->isVisible());
    }

    // closingWindowShown says whether the closing window is found after the stage's own closes. It
    // is false for the splash, because no dictionary ever opened, and false for the last stage,
    // because the test has closed that window itself by then.
    void closingAtEveryStage_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<bool>("closingWindowShown");
        QTest::newRow("splash") << Stage::Splash << false;
        QTest::newRow("dictionary") << Stage::Dictionary << true;
        QTest::newRow("About open: the dictionary's close waits") << Stage::AboutOpen << true;
        QTest::newRow("About closing") << Stage::AboutClosing << true;
        QTest::newRow("closing window") << Stage::ClosingWindow << false;
    }

    void closingAtEveryStage()
    {
        // The window manager's close of what is on screen at each stage, then of whatever
        // comes up after it, until the program has ended.
        QFETCH(Stage, stage);
        QFETCH(bool, closingWindowShown);
        QSignalSpy ended(runtime_.get(), &forms::Runtime::lastFormUnloaded);
        bool sawClosingWindow = false;
        logo& splash = runtime_.program().splash();
        splash.Show();
        if (stage == Stage::Splash) {
            splash.close();
        } else {
            splash.Timer1_Timer();
            splash.Timer1_Timer();
            Diction* dictionary = findWindow<Diction>();
            QVERIFY(dictionary);
            switch (stage) {
            case Stage::AboutOpen:
                // The callback has to be set before the action is triggered, because trigger()
                // returns only when the modal dialog has gone.
                whenModalOpens([&](QWidget& dialog) {
                    dictionary->close(); // refused while the dialog is up
                    QVERIFY(dictionary->isLoaded());
                    dialog.close();
                });
                dictionary->Oprogramme.trigger();
                QVERIFY(dictionary->isLoaded());
                // The earlier close was refused and not remembered, so the dictionary needs a new
                // one now that no dialog holds it.
                dictionary->close();
                break;
            case Stage::AboutClosing:
                whenModalOpens([&](QWidget& dialog) {
                    dialog.close();
                    // Runs while trigger() has yet to return, so the dictionary is closed in the
                    // middle of its own menu action.
                    dictionary->close(); // the dialog has gone; the dictionary's turn
                });
                dictionary->Oprogramme.trigger();
                break;
            case Stage::ClosingWindow:
                dictionary->close();
                QVERIFY(findWindow<EndLog>());
                findWindow<EndLog>()->close();
                break;
            // Only Stage::Dictionary gets here, since Stage::Splash was dealt with before the
            // switch.
            default:
                dictionary->close();
                break;
            }
        }
        if (EndLog* closing = findWindow<EndLog>()) {
            // Read before the ticks, because the tenth takes the window away. The loop stops at
            // exactly ten, the number after which the window unloads itself.
            sawClosingWindow = closing->isVisible();
            for (int tick = 0; tick < 10; ++tick)
                closing->Timer1_Timer();
        }
        QCOMPARE(sawClosingWindow, closingWindowShown);
        // One signal for the whole chain of windows. A second would mean that at some hand-over no
        // form was loaded for a moment.
        QCOMPARE(ended.count(), 1);
        QCOMPARE(runtime_->loadedFormCount(), 0);
        QCOMPARE(visibleForms(), 0);
    }

    void endingFromOutsideWithTheDialogOpen_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("session end") << Ending::SessionEnd;
        QTest::newRow("the dialog's window destroyed") << Ending::DialogDestroyed;
        QTest::newRow("the dictionary's window destroyed") << Ending::DictionaryDestroyed;
    }

    void endingFromOutsideWithTheDialogOpen()
    {
        QFETCH(Ending, ending);
        Diction& dictionary = runtime_.program().dictionaryWindow();
        dictionary.Show();
        bool dialogWent = false;
        // The first callback does nothing; the ending happens in the second, which is also given
        // the dialog.
        whenModalOpens([&](QWidget&) {},
                       [&](QWidget& dialog) {
                           // The cast is valid because the modal widget opened here is the About
                           // dialog, itself a form.
                           auto& form = static_cast<forms::Form&>(dialog);
                           if (ending == Ending::DialogDestroyed)
                               form.windowDestroyed();
                           else if (ending == Ending::DictionaryDestroyed)
                               dictionary.windowDestroyed(); // the dialog goes with it
                           else
                               runtime_->endSession();
                           // Read before the callback returns, which shows that each ending
                           // unloads the dialog at once and not later, when trigger() unwinds.
                           dialogWent = !form.isLoaded();
                       });
        dictionary.Oprogramme.trigger(); // returns once the dialog has gone
        QVERIFY(dialogWent);
        if (ending == Ending::DialogDestroyed) {
            // Back to the dictionary, which takes input again.
            QVERIFY(dictionary.isLoaded());
            // Losing only the dialog must lift its modality and hand activity back; otherwise the
            // dictionary would stay on screen but deaf to input.
            QCOMPARE(runtime_->activeForm(), &dictionary);
            QVERIFY(!QApplication::activeModalWidget());
        } else {
            // No dialog left, no dictionary: the closing window alone, and then the end.
            QVERIFY(!findWindow<Diction>());
            QVERIFY(!findWindow<about>());
            QVERIFY(findWindow<EndLog>());
            QCOMPARE(runtime_->loadedFormCount(), 1);
        }
    }

    // Positions and sizes are in twips, 1440 to the inch, so at 96 dots an inch 15 twips make one
    // pixel. Line1 is 15 twips high, one pixel, and its width has one pixel more than the 4560 of
    // its length.
    void splashLayout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label1") << u"Label1"_s << QRect(2400, 360, 3255, 615);
        QTest::newRow("Label2") << u"Label2"_s << QRect(2400, 960, 4095, 855);
        QTest::newRow("Line1") << u"Line1"_s << QRect(1320, 1800, 4560 + 15, 15);
        QTest::newRow("Label4") << u"Label4"_s << QRect(4680, 1920, 1095, 255);
        QTest::newRow("Label3") << u"Label3"_s << QRect(240, 2040, 3495, 735);
        QTest::newRow("Shape1") << u"Shape1"_s << QRect(0, 0, 3855, 255);
        QTest::newRow("Shape2") << u"Shape2"_s << QRect(2040, 3000, 3855, 255);
        QTest::newRow("Label6") << u"Label6"_s << QRect(3120, 3050, 2775, 255);
        QTest::newRow("Shape3") << u"Shape3"_s << QRect(0, 0, 5895, 3255);
        QTest::newRow("window") << u"window"_s << QRect(0, 0, 5895, 3255);
    }

    void splashLayout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        logo& splash = runtime_.program().splash();
        splash.Show();
        const auto* widget = splash.findChild<QWidget*>(control);
        // Only the "window" row may find no control. In the other rows a missing or renamed
        // control fails here instead of being measured as the window.
        QVERIFY(widget || control == u"window"_s);
        // The window's own rectangle is taken from the origin, since its place on the screen is
        // not under test.
        const QRect actual = widget ? widget->geometry() : QRect(QPoint(), splash.size());
        QCOMPARE(actual, pixelsFromTwips(twips));
    }

    void splashLook()
    {
        logo& splash = runtime_.program().splash();
        splash.Show();
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        // The mask leaves only the window type, so the frameless hint and other flags do not
        // disturb the comparison.
        QCOMPARE(splash.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        // The caption is the form's; the window system knows the window by the program's title.
        QCOMPARE(splash.caption(), u"Form1"_s);
        QCOMPARE(splash.windowTitle(), windows::programTitle);
        QCOMPARE(splash.Label3.text(),
                 u"Данная программа является составной частью \"Квалерна\""_s);
        // The space at the end is part of the expected text.
        QCOMPARE(splash.Label1.text(), u"словарь "_s);
        // The copyright line on the solid bar, the outline over the bars' outer edges.
        QVERIFY(above(splash.Label6, splash.Shape2));
        QVERIFY(above(splash.Shape3, splash.Shape1));
        QVERIFY(above(splash.Shape3, splash.Line1));
        QVERIFY(above(splash.Label4, splash.Label3));
        QVERIFY(above(splash.Shape2, splash.Label1));
        // Boxes that reach past the window's edge are clipped there.
        QVERIFY(splash.Label2.geometry().right() > splash.clientArea()->rect().right());
        // In the twips of splashLayout, Label2 ends at 2400 + 4095 = 6495 in a window 5895 wide,
        // and Label6 ends at 3050 + 255 = 3305 in one 3255 high.
        QVERIFY(splash.Label6.geometry().bottom() > splash.clientArea()->rect().bottom());
    }

    void closingTheDictionaryShowsTheClosingWindow_data()
    {
        // The column holds a plain int, so the rows convert the unload mode to it and the test
        // converts it back.
        QTest::addColumn<int>("reason");
        QTest::newRow("close box") << int(forms::UnloadMode::ControlMenu);
        QTest::newRow("by the program") << int(forms::UnloadMode::Code);
        QTest::newRow("session end") << int(forms::UnloadMode::AppWindows);
    }

    void closingTheDictionaryShowsTheClosingWindow()
    {
        QFETCH(int, reason);
        Diction& dictionary = runtime_.program().dictionaryWindow();
        dictionary.Show();
        QSignalSpy ended(runtime_.get(), &forms::Runtime::lastFormUnloaded);
        switch (forms::UnloadMode(reason)) {
        case forms::UnloadMode::ControlMenu:
            dictionary.close();
            break;
        case forms::UnloadMode::Code:
            dictionary.Unload();
            break;
        case forms::UnloadMode::AppWindows:
            // A session end takes the dictionary but leaves the closing window it brings up, so
            // this row ends in the same state as the others.
            runtime_->endSession();
            break;
        }
        EndLog* closing = findWindow<EndLog>();
        QVERIFY(closing);
        QVERIFY(closing->isVisible());
        // The reference can still be used after unloading because the object is deleted only in
        // the event loop, which has not run here.
        QVERIFY(!dictionary.isLoaded());
        QCOMPARE(runtime_->loadedFormCount(), 1);
        QCOMPARE(visibleForms(), 1);
        // The end must not be reported yet: the closing window is loaded in time to keep the
        // number of loaded forms from reaching zero.
        QCOMPARE(ended.count(), 0);
        QVERIFY(closing->Timer1.Enabled());
    }

    void closingWindowGoesOnTheTenthTick()
    {
        QSignalSpy ended(runtime_.get(), &forms::Runtime::lastFormUnloaded);
        EndLog& closing = runtime_.program().closingWindow();
        closing.Show();
        // Unlike the splash, this window does not run its tick procedure while loading, so it
        // takes ten full ticks.
        QCOMPARE(closing.Ticks, 0);
        // Ticks one to nine only count; the call after the loop is the tenth and unloads the
        // window.
        for (int tick = 1; tick < 10; ++tick) {
            closing.Timer1_Timer();
            QCOMPARE(closing.Ticks, tick);
            QVERIFY(closing.isLoaded());
        }
        closing.Timer1_Timer();
        QVERIFY(!closing.isLoaded());
        QCOMPARE(ended.count(), 1);
    }

    void closingWindowIgnoresInput()
    {
        EndLog& closing = runtime_.program().closingWindow();
        closing.Show();
        // Mouse events go to the client area, key events to the window itself. Neither may close
        // the window early or move its count.
        QTest::mouseClick(closing.clientArea(), Qt::LeftButton);
        QTest::mouseDClick(closing.clientArea(), Qt::LeftButton);
        QTest::keyClick(&closing, Qt::Key_Return);
        QTest::keyClick(&closing, Qt::Key_Escape);
        QVERIFY(closing.isVisible());
        QCOMPARE(closing.Ticks, 0);
    }

    void closingWindowClosedEarlyEndsTheProgram()
    {
        QSignalSpy ended(runtime_.get(), &forms::Runtime::lastFormUnloaded);
        EndLog& closing = runtime_.program().closingWindow();
        closing.Show();
        closing.close();
        QCOMPARE(ended.count(), 1);
        // The timer must stop with the window, or it would go on calling the tick procedure of a
        // form already unloaded.
        QVERIFY(!closing.Timer1.isActive());
    }

    void closingWindowLook()
    {
        EndLog& closing = runtime_.program().closingWindow();
        closing.Show();
        QCOMPARE(closing.size(), QSize(505, 497));
        QVERIFY(closing.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(closing.windowIcon().isNull());
        QCOMPARE(closing.caption(), u"Form4"_s);
        QCOMPARE(closing.windowTitle(), windows::programTitle);
        // picture() has the size of the image itself, not of its control. Image1 is 100 by 133,
        // while its control of 1515 by 1215 twips is 101 by 81 pixels at 15 twips a pixel.
        QCOMPARE(closing.Image1.picture().size(), QSize(100, 133));
        QCOMPARE(closing.Image2.picture().size(), QSize(100, 75));
        QCOMPARE(closing.Image3.picture().size(), QSize(100, 75));
        QCOMPARE(closing.Image4.picture().size(), QSize(100, 75));
        QCOMPARE(closing.Image1.geometry(), pixelsFromTwips({1080, 3720, 1515, 1215}));
        QCOMPARE(closing.Image4.geometry(), pixelsFromTwips({360, 840, 1500, 1215}));
        QCOMPARE(closing.Label9.geometry(), pixelsFromTwips({1440, 6360, 5085, 240}));
        // The mask drops the vertical alignment bits, which are not under test.
        QCOMPARE(closing.Label1.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(closing.Label4.text().contains(u"\"идеализированные картинки\""_s));
        QVERIFY(above(closing.Image3, closing.Image4));
        QVERIFY(above(closing.Image1, closing.Image2));
        QVERIFY(above(closing.Label5, closing.Shape3));
        QVERIFY(above(closing.Label1, closing.Image4));
        QVERIFY(above(closing.Shape1, closing.Label1));
    }

    void picturesAreSharpOnHighDensityScreens_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image1") << u"Image1"_s << QSize(100, 133);
        QTest::newRow("Image2") << u"Image2"_s << QSize(100, 75);
        QTest::newRow("Image3") << u"Image3"_s << QSize(100, 75);
        QTest::newRow("Image4") << u"Image4"_s << QSize(100, 75);
    }

    void picturesAreSharpOnHighDensityScreens()
    {
        // Drawn from a source of twice the size where a pixel is more than one device pixel.
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        EndLog& closing = runtime_.program().closingWindow();
        // The controls exist as soon as the window is built, so it need not be shown.
        const auto* image = closing.findChild<forms::Picture*>(picture);
        QVERIFY(image);
        QCOMPARE(image->source(1.0).size(), size);
        QCOMPARE(image->source(2.0).size(), size * 2);
        // A ratio of 1.5 also gets the double size, for Image1 200 by 266, so the picture is
        // scaled down to the screen and never up, which would blur it.
        QCOMPARE(image->source(1.5).size(), size * 2);
    }

    void picturesAreBaselineJfif_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* name : {"picture1", "picture2", "picture3", "picture4"})
            QTest::newRow(name) << u":/pictures/%1.jpg"_s.arg(QLatin1String(name));
    }

    void picturesAreBaselineJfif()
    {
        QFETCH(QString, file);
        QFile jpeg(file);
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        const QByteArray bytes = jpeg.readAll();
        // SOI, then the JFIF APP0 segment, version 1.01.
        QVERIFY(bytes.startsWith("\xFF\xD8\xFF\xE0"));
        // SOI, the APP0 marker and the segment length take two bytes each, so the identifier
        // starts at offset 6 and the version at 6 + 5 = 11. The explicit length 5 keeps the
        // closing zero byte, which a plain C string would lose.
        QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
        QCOMPARE(bytes.mid(11, 2), QByteArray("\x01\x01"));
        // A baseline frame (SOF0) of three 8-bit components: 24-bit colour.
        const qsizetype frame = bytes.indexOf("\xFF\xC0");
        // Without this check a missing marker, index -1, would make the offsets below read
        // unrelated bytes.
        QVERIFY(frame > 0);
        QVERIFY(!bytes.contains("\xFF\xC2")); // not progressive
        // Counted from the marker: two bytes of marker and two of length put the sample precision
        // at 4, and after two bytes each of height and width the component count is at 9.
        QCOMPARE(int(bytes[frame + 4]), 8);
        QCOMPARE(int(bytes[frame + 9]), 3);
    }

    void realTimersEndToEnd()
    {
        // From the splash to the end of the program, with the real one-second timers.
        QElapsedTimer clock;
        clock.start();
        // Minus one means not reached yet. It also keeps the watcher below from closing the
        // dictionary more than once.
        qint64 handOver = -1;
        qint64 closed = -1;
        QTimer watch;
        // Looks for the dictionary every 20 ms while run() holds the thread, so the hand-over is
        // noticed at most slightly late.
        connect(&watch, &QTimer::timeout, this, [&] {
            Diction* dictionary = findWindow<Diction>();
            if (dictionary && dictionary->isVisible() && handOver < 0) {
                handOver = clock.elapsed();
                dictionary->close();
                closed = clock.elapsed();
            }
        });
        watch.start(20);
        // The program's entry returns what run() does, as the process's exit status.
        QTimer stuck; // a run that never ends fails instead of hanging
        stuck.setSingleShot(true);
        // Ends the event loop with a status other than EXIT_SUCCESS, so the comparison on run()
        // fails. A normal run takes about 2 + 10 = 12 seconds, well within the 30 allowed.
        connect(&stuck, &QTimer::timeout, this, [] { QCoreApplication::exit(2); });
        stuck.start(30000);
        QCOMPARE(runtime_.program().run(), EXIT_SUCCESS);
        // Loading credits the first second, so the hand-over is due after two real ticks, about
        // 2000 ms. The closing window then takes ten more, about 10000 ms counted from the
        // dictionary's close.
        const qint64 end = clock.elapsed();
        // The splash's two ticks are never short of their 1000 ms, however late they come.
        QVERIFY2(handOver >= 1995 && handOver < 4000, qPrintable(QString::number(handOver)));
        // One-second ticks may each come a little late on a busy machine.
        QVERIFY2(end - closed > 9000 && end - closed < 12000,
                 qPrintable(QString::number(end - closed)));
    }
#ifdef Q_OS_WIN
    void windowsSessionEnd_data()
    {
        QTest::addColumn<bool>("aboutOpen");
        QTest::addColumn<bool>("sessionEnds");
        QTest::newRow("the dictionary, the session ends") << false << true;
        QTest::newRow("About open, the session ends") << true << true;
        // Windows may ask and then not end the session. The dictionary has already gone by then,
        // so the closing window runs its normal course.
        QTest::newRow("the dictionary, the end called off") << false << false;
    }

    void windowsSessionEnd()
    {
        // Windows asks every top-level window whether the session may end, and then tells
        // them whether it does; once told it does, the process has no time left.
        if (QGuiApplication::platformName() != u"windows"_s)
            QSKIP("the session's messages reach real windows only");
        QFETCH(bool, aboutOpen);
        QFETCH(bool, sessionEnds);
        QElapsedTimer clock;
        // Neither TRUE nor FALSE, so a run in which the question was never asked cannot pass.
        LRESULT answer = -1;
        bool dictionaryWent = false;
        bool closingWindowShown = false;
        qint64 told = -1;
        // SendMessageW returns only after the window has handled the message, so the state read
        // between the two messages is what the question alone brought about: the dictionary and
        // the dialog gone, the closing window up.
        const auto endTheSession = [&](WId window) {
            answer = SendMessageW(HWND(window), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
            dictionaryWent = !findWindow<Diction>() && !findWindow<about>();
            EndLog* closing = findWindow<EndLog>();
            closingWindowShown = closing && closing->isVisible();
            told = clock.elapsed();
            // The window that was asked has been unloaded by now, so the second message goes to
            // the closing window that replaced it. Its wParam carries whether the session really
            // ends.
            SendMessageW(closing ? HWND(closing->winId()) : HWND(window), WM_ENDSESSION,
                         sessionEnds, ENDSESSION_LOGOFF);
        };
        // Queued to run inside the event loop that run() starts, when the splash has loaded and
        // credited its first second; the two ticks then bring the dictionary.
        QTimer::singleShot(0, qApp, [&] {
            logo& splash = runtime_.program().splash();
            splash.Timer1_Timer();
            splash.Timer1_Timer();
            Diction* dictionary = findWindow<Diction>();
            QVERIFY(dictionary);
            if (!aboutOpen) {
                endTheSession(dictionary->winId());
                return;
            }
            // Here the question reaches the dialog while it is modal, and the dictionary behind it
            // has to go as well.
            whenModalOpens([&](QWidget& dialog) { endTheSession(dialog.winId()); });
            dictionary->Oprogramme.trigger();
        });
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, this, [] { QCoreApplication::exit(2); });
        // Longer than the ten seconds the closing window stays up when the end is called off.
        stuck.start(20000);
        clock.start();
        QCOMPARE(runtime_.program().run(), EXIT_SUCCESS);
        const qint64 end = clock.elapsed();
        QCOMPARE(answer, LRESULT(TRUE));
        QVERIFY(dictionaryWent);
        QVERIFY(closingWindowShown);
        // When the session ends, the program must not wait for the closing window's ten ticks.
        // When it is called off, the window stays for them, about 10000 ms.
        if (sessionEnds)
            QVERIFY2(end - told < 1000, qPrintable(QString::number(end - told)));
        else
            QVERIFY2(end - told > 9000, qPrintable(QString::number(end - told)));
    }
#endif

#ifdef Q_OS_WIN
    void windowStylesOnWindows_data()
    {
        QTest::addColumn<QString>("window");
        // Qt Test checks each value's type against its column, so the bit masks are all made
        // qint64, including the zero and the single flags in the rows.
        QTest::addColumn<qint64>("present");
        QTest::addColumn<qint64>("absent");
        QTest::addColumn<qint64>("presentExtended");
        QTest::addColumn<qint64>("absentExtended");
        // Fixed single: a title bar with the window menu and the close box, no minimise or
        // maximise box, no sizing border. None: no frame of any kind. A taskbar button for the
        // dictionary and the dialog, none for the other two.
        const qint64 fixed = WS_CAPTION | WS_SYSMENU;
        const qint64 unsizable = WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
        const qint64 frameless = WS_POPUP;
        const qint64 noFrame = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_DLGFRAME | WS_BORDER;
        const qint64 noTaskbarButton = WS_EX_TOOLWINDOW;
        QTest::newRow("splash") << u"logo"_s << frameless << noFrame << noTaskbarButton
                                << qint64(WS_EX_APPWINDOW);
        QTest::newRow("dictionary")
            << u"Diction"_s << fixed << unsizable << qint64(0) << noTaskbarButton;
        // Owned by the dictionary, it has a button of its own only by asking for one.
        QTest::newRow("About") << u"about"_s << fixed << unsizable << qint64(WS_EX_APPWINDOW)
                               << noTaskbarButton;
        QTest::newRow("closing window")
            << u"EndLog"_s << frameless << noFrame << noTaskbarButton << qint64(WS_EX_APPWINDOW);
    }

    void windowStylesOnWindows()
    {
        // What Windows draws comes from the native window's styles, not from Qt's flags.
        if (QGuiApplication::platformName() != u"windows"_s)
            QSKIP("only the windows platform makes native windows");
        QFETCH(QString, window);
        QFETCH(qint64, present);
        QFETCH(qint64, absent);
        QFETCH(qint64, presentExtended);
        QFETCH(qint64, absentExtended);
        qint64 style = 0;
        qint64 extended = 0;
        const auto read = [&](QWidget& shown) {
            // The wait only gives the window time to appear; its result is dropped on purpose,
            // since the styles are what is checked.
            static_cast<void>(QTest::qWaitForWindowExposed(&shown));
            style = GetWindowLongPtrW(HWND(shown.winId()), GWL_STYLE);
            extended = GetWindowLongPtrW(HWND(shown.winId()), GWL_EXSTYLE);
        };
        if (window == u"logo") {
            runtime_.program().splash().Show();
            read(runtime_.program().splash());
        } else if (window == u"EndLog") {
            runtime_.program().closingWindow().Show();
            read(runtime_.program().closingWindow());
        } else {
            Diction& dictionary = runtime_.program().dictionaryWindow();
            dictionary.Show();
            if (window == u"Diction") {
                read(dictionary);
            } else {
                // The styles can be read only while the dialog is open, and the callback must
                // close it, or trigger() would not return.
                whenModalOpens([&](QWidget& dialog) {
                    read(dialog);
                    dialog.close();
                });
                dictionary.Oprogramme.trigger();
            }
        }
        const auto hex = [](qint64 bits) -> QString {
            return u"0x"_s + QString::number(bits, 16);
        };
        // Wanted bits must all be there, unwanted ones must each be missing. WS_CAPTION is made of
        // WS_BORDER and WS_DLGFRAME, so testing it merely for non-zero would accept a window with
        // a border and no title bar.
        QVERIFY2((style & present) == present && !(style & absent), qPrintable(hex(style)));
        QVERIFY2((extended & presentExtended) == presentExtended && !(extended & absentExtended),
                 qPrintable(hex(extended)));
    }
#endif
};

// The moc output is included after this because a class with Q_OBJECT defined in a .cpp file needs
// its generated code in the same translation unit.
FORMS_TEST_MAIN(FramingTest)
#include "test_framing.moc"
