// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The forms run time: the life of a form, activation, modality, the end of the program, the
// error report, ending from outside, and the controls' own rules.
#include "forms/error.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/runtime.h"
#include "forms/shell.h"
#include "forms/timer.h"
#include "look/fonts.h"
#include "support/fakeopener.h"
#include "support/freshruntime.h"
#include "support/modal.h"
#include "support/mouse.h"
#include "support/testmain.h"
#include "support/textboxform.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A form that records its events.
class Probe : public forms::Form {
public:
    Probe() { setClientSize(1500, 1500); }

    QStringList events;
    bool refuse = false;

protected:
    void Load() override { events << u"Load"_s; }
    void Activate() override { events << u"Activate"_s; }
    void QueryUnload(bool& cancel, forms::UnloadMode mode) override
    {
        events << u"QueryUnload %1"_s.arg(int(mode));
        cancel = refuse;
    }
};

// Distinct windows of the program.
class First : public Probe {};
class Second : public Probe {};
class Third : public Probe {};
class Fourth : public Probe {};

class WithTimer : public Probe {
public:
    WithTimer() { timer.setInterval(10); }
    forms::Timer timer{*this, "timer"};
};

// Fails where it is told to: at its load, in its Activate (events the form raises itself), in
// a handler that a timer's signal runs, or in a handler that another handler's call into Qt
// runs.
class Failing : public Probe {
public:
    enum class Where { Load, Activate, Signal, Nested };
    static inline Where where = Where::Signal;

    Failing()
    {
        trigger.setInterval(0);
        ticker.setInterval(1);
        list.addItems({u"один"_s, u"два"_s});
        handle(&trigger, &forms::Timer::timeout, &Failing::trigger_Timer);
        handle(&ticker, &forms::Timer::timeout, &Failing::ticker_Timer);
        handle(&list, &QListWidget::currentRowChanged, &Failing::list_RowChanged);
    }

    forms::Timer trigger{*this, "trigger"};
    forms::Timer ticker{*this, "ticker"};
    forms::ListBox list{*this, "list"};
    int ticks = 0;
    bool outerHandlerReturned = false;

protected:
    void Load() override
    {
        if (where == Where::Load)
            throw forms::Error(u"Сбой при загрузке"_s);
        ticker.setEnabled(true);
        trigger.setEnabled(true);
    }
    void Activate() override
    {
        if (where == Where::Activate)
            throw forms::Error(u"Недопустимое значение"_s);
    }

private:
    void trigger_Timer()
    {
        trigger.setEnabled(false);
        if (where == Where::Signal)
            throw forms::Error(u"Сбой"_s);
        if (where == Where::Nested) {
            list.setCurrentRow(1); // runs list_RowChanged, which fails
            outerHandlerReturned = true;
            throw forms::Error(u"Второй сбой"_s); // after the first, changes nothing
        }
    }
    void ticker_Timer() { ++ticks; }
    void list_RowChanged(int) { throw forms::Error(u"Сбой во вложенном обработчике"_s); }
};

// Opens a dialog from a handler and goes on with itself once the dialog returns.
class Opener : public Probe {
public:
    explicit Opener(Second& dialog)
        : dialog_(dialog)
    {
        button.setInterval(0);
        handle(&button, &forms::Timer::timeout, &Opener::button_Timer);
    }

    ~Opener() override { backWhenDeleted = backFromDialog; }

    forms::Timer button{*this, "button"};
    bool backFromDialog = false;
    static inline bool backWhenDeleted = false;

private:
    void button_Timer()
    {
        button.setEnabled(false);
        dialog_.Show(forms::ShowMode::Modal);
        backFromDialog = true;
    }

    Second& dialog_;
};

// Runs an event loop of its own inside a handler, as a drag begun in one of its controls does,
// and goes on with itself once the loop returns.
class LoopRunner : public Probe {
public:
    LoopRunner()
    {
        button.setInterval(0);
        handle(&button, &forms::Timer::timeout, &LoopRunner::button_Timer);
    }

    ~LoopRunner() override { backWhenDeleted = backFromLoop; }

    forms::Timer button{*this, "button"};
    std::function<void()> duringLoop;
    bool backFromLoop = false;
    static inline bool backWhenDeleted = false;
    static inline bool handlerReturned = false;

private:
    void button_Timer()
    {
        button.setEnabled(false);
        QEventLoop loop;
        // The loop goes on for a while after `duringLoop`, as a drag goes on whatever happened
        // meanwhile.
        QTimer::singleShot(0, &loop, [&] {
            duringLoop();
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
        });
        loop.exec();
        backFromLoop = true;
        handlerReturned = true;
    }
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

private:
    FreshRuntime runtime_;

    // The form with two text boxes, shown, the first box focused; null unless it became
    // active.
    TextBoxForm* showTextBoxForm()
    {
        TextBoxForm& form = runtime_.make<TextBoxForm>();
        form.Show();
        form.box.SetFocus();
        return QTest::qWaitForWindowActive(&form) && form.box.hasFocus() ? &form : nullptr;
    }

private Q_SLOTS:
    void init() { runtime_.start(); }

    void cleanup() { runtime_.stop(); }

    void aFormGoesThroughItsLifeInOrder()
    {
        First& form = runtime_.make<First>();
        QCOMPARE(form.state(), forms::FormState::NotLoaded);
        QVERIFY(!form.isLoaded());
        QCOMPARE(runtime_->loadedFormCount(), 0); // built is not loaded

        QStringList announced;
        connect(&form, &forms::Form::loaded, this, [&] { announced << u"loaded"_s; });
        connect(&form, &forms::Form::activated, this, [&] { announced << u"activated"_s; });
        connect(&form, &forms::Form::unloaded, this, [&] { announced << u"unloaded"_s; });
        form.Show();
        QCOMPARE(form.state(), forms::FormState::Shown);
        QCOMPARE(runtime_->loadedFormCount(), 1);
        QCOMPARE(form.events, QStringList({u"Load"_s, u"Activate"_s}));
        form.Show();
        QCOMPARE(form.events, QStringList({u"Load"_s, u"Activate"_s}));

        form.Unload();
        QCOMPARE(form.state(), forms::FormState::Unloaded);
        QCOMPARE(runtime_->loadedFormCount(), 0);
        QCOMPARE(announced, QStringList({u"loaded"_s, u"activated"_s, u"unloaded"_s}));
    }

    void programEndsWithTheLastForm()
    {
        QSignalSpy ended(runtime_.get(), &forms::Runtime::lastFormUnloaded);
        First& first = runtime_.make<First>();
        Second& second = runtime_.make<Second>();
        first.Show();
        second.Show();
        first.Unload();
        QCOMPARE(ended.count(), 0);
        QCOMPARE(runtime_->loadedFormCount(), 1);
        second.close(); // the window manager's close box
        QCOMPARE(ended.count(), 1);
        QCOMPARE(runtime_->loadedFormCount(), 0);
    }

    void queryUnloadCanRefuse()
    {
        First& form = runtime_.make<First>();
        form.Show();
        form.refuse = true;
        form.close();
        form.Unload();
        QVERIFY(form.isLoaded());
        QVERIFY(form.isVisible());
        QCOMPARE(form.events.mid(2), QStringList({u"QueryUnload 0"_s, u"QueryUnload 1"_s}));
    }

    void aWindowDestroyedFromOutsideUnloadsItsForm()
    {
        First& form = runtime_.make<First>();
        form.Show();
        form.refuse = true; // no answer can keep a window that is no more
        form.windowDestroyed();
        QCOMPARE(form.state(), forms::FormState::Unloaded);
        QCOMPARE(form.events.last(), u"QueryUnload 0"_s);
        QCOMPARE(runtime_->loadedFormCount(), 0);
    }

    void anUnloadedFormIsDeletedOnceTheEventLoopRuns()
    {
        First& first = runtime_.make<First>();
        first.Show();
        const QPointer<First> old(&first);
        first.Unload();
        QVERIFY(!first.isVisible());
        // Not at once: the code that unloaded it may go on using it.
        QVERIFY(old);
        runEventLoop();
        QVERIFY(old.isNull());
    }

    void modalShowWaitsAndReactivates()
    {
        First& main = runtime_.make<First>();
        Second& dialog = runtime_.make<Second>();
        main.Show();
        bool blocked = false;
        whenModalOpens([&](QWidget& modal) {
            blocked = &modal == &dialog && QApplication::activeModalWidget() == &modal;
        });
        dialog.Show(forms::ShowMode::Modal);
        // Back here only once the dialog has gone; the main form is active again.
        QVERIFY(blocked);
        QCOMPARE(runtime_->loadedFormCount(), 1);
        QCOMPARE(main.events, QStringList({u"Load"_s, u"Activate"_s, u"Activate"_s}));
        QCOMPARE(runtime_->activeForm(), &main);
    }

    void aFormBehindADialogCannotBeClosed()
    {
        First& main = runtime_.make<First>();
        main.Show();
        bool refused = false;
        whenModalOpens([&](QWidget& dialog) {
            main.close(); // the close box of the window behind the dialog
            refused = main.isLoaded() && main.isVisible() && dialog.isVisible();
        });
        runtime_.make<Second>().Show(forms::ShowMode::Modal);
        QVERIFY(refused);
        QVERIFY(!main.events.contains(u"QueryUnload 0"_s));
        main.close(); // once the dialog has gone
        QVERIFY(!main.isLoaded());
    }

    void aFormBehindADialogPassesItsActivationOn()
    {
        First& main = runtime_.make<First>();
        main.Show();
        QList<QWindow*> focused;
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                [&](QWindow* window) { focused << window; });
        bool dialogCameBack = false;
        whenModalOpens([&](QWidget& dialog) {
            QTRY_COMPARE(QGuiApplication::focusWindow(), dialog.windowHandle());
            focused.clear();
            // The window system focuses the window behind the dialog: a click on it, say.
            main.activateWindow();
            const QList<QWindow*> backAndForth = {main.windowHandle(), dialog.windowHandle()};
            QTRY_COMPARE(focused, backAndForth);
            dialogCameBack = true;
        });
        runtime_.make<Second>().Show(forms::ShowMode::Modal);
        disconnect(qApp, &QGuiApplication::focusWindowChanged, this, nullptr);
        QVERIFY(dialogCameBack);
    }

    void aDialogBelongsToTheFormItWasOpenedOver()
    {
        // For the window system: window managers keep it above that form, and minimise and
        // restore the two together.
        First& main = runtime_.make<First>();
        main.Show();
        Qt::WindowType type = Qt::Widget;
        const QWindow* parent = nullptr;
        whenModalOpens([&](QWidget& dialog) {
            type = dialog.windowType();
            parent = dialog.windowHandle()->transientParent();
        });
        runtime_.make<Second>().Show(forms::ShowMode::Modal);
        QCOMPARE(type, Qt::Dialog);
        QCOMPARE(parent, main.windowHandle());
        // A form shown modeless is a window of its own.
        QCOMPARE(main.windowType(), Qt::Window);
        QVERIFY(!main.windowHandle()->transientParent());
    }

    void aMinimisedDialogGoesAndComesBackWithTheFormItBlocks()
    {
        // Minimised alone, it would leave the form behind it on screen, taking no input.
        First& main = runtime_.make<First>();
        main.Show();
        bool wentToo = false;
        bool cameBack = false;
        whenModalOpens([&](QWidget& dialog) {
            dialog.showMinimized(); // as a window manager that offers it minimises it
            wentToo = QTest::qWaitFor([&] { return main.isMinimized(); }, 2000);
            main.showNormal(); // as the form's taskbar button restores it
            cameBack = QTest::qWaitFor(
                [&] {
                    return !dialog.isMinimized() &&
                           QGuiApplication::focusWindow() == dialog.windowHandle();
                },
                2000);
        });
        runtime_.make<Second>().Show(forms::ShowMode::Modal);
        QVERIFY(wentToo);
        QVERIFY2(cameBack, "the dialog stays minimised behind the restored form");
    }

    void aSessionEndClosesTheDialogsFirst()
    {
        // Two windows, and over them two dialogs, the second opened from the first: the
        // dialogs go first, the last opened first, each asked as the session ends (not swept
        // away with the window under it), and then the windows in the order they loaded.
        First& main = runtime_.make<First>();
        Third& other = runtime_.make<Third>();
        Second& dialog = runtime_.make<Second>();
        Fourth& inner = runtime_.make<Fourth>();
        main.Show();
        other.Show();
        QStringList order;
        const std::pair<Probe*, QString> named[] = {{&main, u"First"_s},
                                                    {&other, u"Third"_s},
                                                    {&dialog, u"Second"_s},
                                                    {&inner, u"Fourth"_s}};
        for (const auto& [form, name] : named) {
            connect(form, &forms::Form::unloaded, this, [&order, shown = name] { order << shown; });
        }
        whenModalOpens(
            [&](QWidget&) {
                whenModalOpens([](QWidget&) {}, [&](QWidget&) { runtime_->endSession(); });
                inner.Show(forms::ShowMode::Modal);
            },
            [](QWidget&) {});
        dialog.Show(forms::ShowMode::Modal);
        QCOMPARE(order, QStringList({u"Fourth"_s, u"Second"_s, u"First"_s, u"Third"_s}));
        for (const Probe* form : std::initializer_list<const Probe*>{&inner, &dialog, &main})
            QCOMPARE(form->events.last(), u"QueryUnload 2"_s);
    }

    void aFormThatGoesWhileItsDialogWaitsOutlivesItsHandler_data()
    {
        QTest::addColumn<bool>("overAnother");
        // The dialog goes with it.
        QTest::newRow("the dialog over it") << false;
        // The dialog stays, and the handler waits on.
        QTest::newRow("the dialog over another form") << true;
    }

    void aFormThatGoesWhileItsDialogWaitsOutlivesItsHandler()
    {
        QFETCH(bool, overAnother);
        Opener& opener = runtime_.make<Opener>(runtime_.make<Second>());
        opener.Show();
        if (overAnother)
            runtime_.make<First>().Show(); // the active form now
        const QPointer<Opener> alive(&opener);
        bool aliveAfterUnload = false;
        whenModalOpens(
            [&](QWidget&) {
                opener.Unload(); // the opener's handler still waits on the dialog
                aliveAfterUnload = !alive.isNull();
            },
            [](QWidget& dialog) { QTimer::singleShot(20, &dialog, &QWidget::close); });
        Opener::backWhenDeleted = false;
        opener.button.setEnabled(true);
        // The form may be gone by the time the wait ends.
        QTRY_VERIFY(!QApplication::activeModalWidget() && (!alive || !alive->button.isActive()));
        runEventLoop();
        QVERIFY(alive.isNull());
        QVERIFY(aliveAfterUnload);
        QVERIFY(Opener::backWhenDeleted);
        QCOMPARE(runtime_->loadedFormCount(), overAnother ? 1 : 0);
    }

    void aFormThatGoesWhileItsHandlerRunsALoopOutlivesIt()
    {
        // The loop runs deeper than the program's own, where Qt would delete the form at once.
        LoopRunner& runner = runtime_.make<LoopRunner>();
        First& other = runtime_.make<First>(); // keeps the program running meanwhile
        other.Show();
        const QPointer<LoopRunner> alive(&runner);
        bool aliveAfterUnload = false;
        runner.duringLoop = [&] {
            runner.Unload();
            aliveAfterUnload = !alive.isNull();
        };
        LoopRunner::backWhenDeleted = false;
        LoopRunner::handlerReturned = false;
        QTimer end;
        connect(&end, &QTimer::timeout, this, [&] {
            if (LoopRunner::handlerReturned && other.isLoaded())
                other.Unload();
        });
        end.start(5);
        runner.button.setEnabled(true);
        QCOMPARE(runtime_->run(runner), EXIT_SUCCESS);
        QVERIFY(aliveAfterUnload);
        QVERIFY(LoopRunner::backWhenDeleted);
        QVERIFY(alive.isNull());
    }

    void aMessageBoxWhoseWindowIsDestroyedCloses()
    {
        // It would hold every window of the program behind it for good.
        First& form = runtime_.make<First>();
        form.Show();
        runtime_->showWarning(u"Словарь"_s, u"Не удаётся запустить"_s);
        const QPointer<QWidget> box = QApplication::activeModalWidget();
        QVERIFY(box);
        runtime_->windowDestroyed(box->internalWinId());
        QTRY_VERIFY(box.isNull() || !box->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void warningsStillUpAtTheEndGoWithTheProgram()
    {
        QPointer<QWidget> box;
        First& form = runtime_.make<First>();
        QTimer::singleShot(0, qApp, [&] {
            runtime_->showWarning(u"Словарь"_s, u"Не удаётся запустить"_s);
            box = QApplication::activeModalWidget();
            form.Unload();
        });
        QCOMPARE(runtime_->run(form), EXIT_SUCCESS);
        QVERIFY(box.isNull());
    }

    void windowActivationIsNoFormActivation()
    {
        First& form = runtime_.make<First>();
        form.Show();
        // The user goes to another program and comes back.
        QEvent away(QEvent::WindowDeactivate);
        QApplication::sendEvent(&form, &away);
        QEvent back(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &back);
        QCOMPARE(form.events.count(u"Activate"_s), 1);
    }

    void timersStopWithTheirForm()
    {
        WithTimer& form = runtime_.make<WithTimer>();
        form.timer.setEnabled(true);
        form.timer.setEnabled(true); // enabling again keeps the count running
        QVERIFY(form.timer.Enabled());
        form.Show();
        form.Unload();
        QVERIFY(!form.timer.isActive());
    }

    void errorsAreReportedOnceTheHandlerHasReturned_data()
    {
        QTest::addColumn<Failing::Where>("where");
        QTest::addColumn<QString>("message");
        QTest::newRow("at the load") << Failing::Where::Load << u"Сбой при загрузке"_s;
        QTest::newRow("in an event") << Failing::Where::Activate << u"Недопустимое значение"_s;
        QTest::newRow("in a signal's handler") << Failing::Where::Signal << u"Сбой"_s;
        QTest::newRow("nested in another handler")
            << Failing::Where::Nested << u"Сбой во вложенном обработчике"_s;
    }

    void errorsAreReportedOnceTheHandlerHasReturned()
    {
        QFETCH(Failing::Where, where);
        QFETCH(QString, message);
        Failing::where = where;
        QStringList reported;
        bool tickerStopped = false;
        bool outerHandlerReturned = false;
        Failing& failing = runtime_.make<Failing>();
        runtime_->setErrorReport([&](const QString& text) {
            reported << text;
            const Failing& form = failing;
            const int ticks = form.ticks;
            tickerStopped = !form.ticker.isActive();
            outerHandlerReturned = form.outerHandlerReturned;
            QTest::qWait(20); // nothing ticks behind the report
            tickerStopped = tickerStopped && form.ticks == ticks;
        });
        QCOMPARE(runtime_->run(failing), EXIT_FAILURE);
        QCOMPARE(reported, QStringList(message));
        QVERIFY(tickerStopped);
        if (where == Failing::Where::Nested)
            QVERIFY(outerHandlerReturned);
        QCOMPARE(runtime_->loadedFormCount(), 0);
    }

    void theRunEndsWithSuccessWhenTheLastFormGoes()
    {
        First& form = runtime_.make<First>();
        QTimer::singleShot(0, qApp, [&form] { form.Unload(); });
        QCOMPARE(runtime_->run(form), EXIT_SUCCESS);
    }

    void sessionEnd_data()
    {
        QTest::addColumn<bool>("interaction");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("released");
        QTest::newRow("the user may be asked")
            << true << QStringList({u"Load"_s, u"Activate"_s, u"QueryUnload 2"_s}) << true;
        QTest::newRow("the user may not be asked")
            << false << QStringList({u"Load"_s, u"Activate"_s}) << false;
    }

    void sessionEnd()
    {
        QFETCH(bool, interaction);
        QFETCH(QStringList, events);
        QFETCH(bool, released);
        bool interacted = false;
        QStringList seen;
        First& form = runtime_.make<First>();
        QTimer::singleShot(0, qApp, [&] {
            interacted = runtime_->commitData(interaction);
            seen = form.events;
            // A form left loaded ends the run here; one that went has ended it already.
            if (form.isLoaded())
                form.Unload();
        });
        QCOMPARE(runtime_->run(form), EXIT_SUCCESS);
        QCOMPARE(seen.mid(0, events.size()), events);
        QCOMPARE(interacted, released);
    }

#ifdef Q_OS_UNIX
    // Windows has no termination signals: its session end is a message to the windows.
    void terminationSignals_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("displayVisible");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("events");
        const QStringList shown{u"Load"_s, u"Activate"_s};
        QTest::newRow("SIGTERM on screen: a session end")
            << SIGTERM << true << false << EXIT_SUCCESS
            << (shown + QStringList{u"QueryUnload 2"_s});
        QTest::newRow("SIGHUP on screen")
            << SIGHUP << true << false << EXIT_SUCCESS << (shown + QStringList{u"QueryUnload 2"_s});
        QTest::newRow("SIGINT with nothing on screen: at once")
            << SIGINT << false << false << 128 + SIGINT << shown;
        QTest::newRow("SIGTERM twice: the second at once")
            << SIGTERM << true << true << 128 + SIGTERM
            << (shown + QStringList{u"QueryUnload 2"_s});
    }

    void terminationSignals()
    {
        QFETCH(int, signal);
        QFETCH(bool, displayVisible);
        QFETCH(bool, refuse);
        QFETCH(int, status);
        QFETCH(QStringList, events);
        runtime_->setDisplayVisible(displayVisible);
        QStringList seen;
        First& form = runtime_.make<First>();
        QTimer::singleShot(0, qApp, [&] {
            form.refuse = refuse;
            connect(&form, &forms::Form::unloaded, this, [&] { seen = form.events; });
            std::raise(signal);
            if (refuse) // still up after the first: the user may have a reason
                QTimer::singleShot(50, qApp, [signal] { std::raise(signal); });
        });
        QCOMPARE(runtime_->run(form), status);
        QCOMPARE(seen, events);
    }
#endif

    void linkLikeLabels()
    {
        First& form = runtime_.make<First>();
        forms::Label label(form, "link");
        label.setPlace({0, 0, 600, 300});
        label.setCaption(u"<b>не разметка</b>"_s);
        form.Show();
        QCOMPARE(label.objectName(), u"link"_s);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        QVERIFY(label.wordWrap());
        QSignalSpy clicked(&label, &forms::Label::Click);
        QSignalSpy doubleClicked(&label, &forms::Label::DblClick);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        doubleClick(&label, Qt::LeftButton); // one click, then the double click
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(doubleClicked.count(), 1);
    }

    void listKeepsItsOneSelection_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("selected");
        QTest::newRow("click another") << Qt::KeyboardModifiers() << 1 << 1;
        QTest::newRow("ctrl+click the selected one")
            << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 0;
        QTest::newRow("ctrl+click another") << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << 1;
        QTest::newRow("click below the last") << Qt::KeyboardModifiers() << -1 << 0;
    }

    void listKeepsItsOneSelection()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, row);
        QFETCH(int, selected);
        First& form = runtime_.make<First>();
        forms::ListBox list(form, "list");
        list.setPlace({0, 0, 1500, 1500});
        list.AddItem(u"один"_s);
        list.AddItem(u"два"_s);
        form.Show();
        list.setListIndex(0);
        const QPoint at = row < 0 ? QPoint(10, list.viewport()->height() - 2)
                                  : list.visualItemRect(list.item(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at);
        QCOMPARE(list.ListIndex(), selected);
        QCOMPARE(list.selectedItems().size(), 1);
    }

    void listDoubleClickAndKeys()
    {
        First& form = runtime_.make<First>();
        forms::ListBox list(form, "list");
        list.setPlace({0, 0, 1500, 1500});
        list.AddItem(u"один"_s);
        form.Show();
        QSignalSpy doubleClicked(&list, &forms::ListBox::DblClick);
        const QPoint item = list.visualItemRect(list.item(0)).center();
        doubleClick(list.viewport(), Qt::RightButton, item);
        QCOMPARE(doubleClicked.count(), 0);
        doubleClick(list.viewport(), Qt::LeftButton, item);
        QCOMPARE(doubleClicked.count(), 1);

        QSignalSpy released(&list, &forms::ListBox::KeyUp);
        QTest::keyRelease(&list, Qt::Key_Return); // pressed somewhere else
        QCOMPARE(released.count(), 0);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), forms::keys::enter);
    }

    void listIndexOutOfRangeIsAnError()
    {
        First& form = runtime_.make<First>();
        forms::ListBox list(form, "list");
        list.AddItem(u"один"_s);
        list.AddItem(u"два"_s);
        list.setListIndex(1);
        QCOMPARE(list.Text(), u"два"_s);
        list.setListIndex(-1);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.Text(), QString());
        QVERIFY_THROWS_EXCEPTION(forms::Error, list.setListIndex(2));
        QVERIFY_THROWS_EXCEPTION(forms::Error, list.setListIndex(-2));
    }

    void textBoxKeyDownComesBeforeTheKeyIsHandled_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("code");
        QTest::newRow("a letter") << Qt::Key_A << int('A');
        QTest::newRow("left") << Qt::Key_Left << forms::keys::left;
        QTest::newRow("backspace") << Qt::Key_Backspace << 8;
        QTest::newRow("enter") << Qt::Key_Return << forms::keys::enter;
        QTest::newRow("up") << Qt::Key_Up << forms::keys::up;
        QTest::newRow("down") << Qt::Key_Down << forms::keys::down;
    }

    void textBoxKeyDownComesBeforeTheKeyIsHandled()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, code);
        TextBoxForm* form = showTextBoxForm();
        QVERIFY(form);
        forms::TextBox& box = form->box;
        box.setText(u"абв"_s);
        box.setSelStart(2);
        std::vector<std::pair<int, QString>> downs;
        std::vector<int> ups;
        connect(&box, &forms::TextBox::KeyDown, this,
                [&](int keyCode) { downs.emplace_back(keyCode, box.Text()); });
        connect(&box, &forms::TextBox::KeyUp, this, [&](int keyCode) { ups.push_back(keyCode); });
        QTest::keyPress(&box, key);
        QCOMPARE(downs.size(), 1u);
        QCOMPARE(downs[0].first, code);
        QCOMPARE(downs[0].second, u"абв"_s); // the box had not handled it yet
        QVERIFY(ups.empty());
        QTest::keyRelease(&box, key);
        QCOMPARE(ups, std::vector<int>({code}));
    }

    void textBoxKeyUpOnlyAfterItsOwnPress()
    {
        TextBoxForm* shown = showTextBoxForm();
        QVERIFY(shown);
        TextBoxForm& form = *shown;
        forms::TextBox& box = form.box;
        std::vector<int> ups;
        connect(&box, &forms::TextBox::KeyUp, this, [&](int keyCode) { ups.push_back(keyCode); });
        // A release whose press went elsewhere (Enter that closed a message box).
        QTest::keyRelease(&box, Qt::Key_Return);
        QVERIFY(ups.empty());

        // A press seen, then the focus leaves before the release.
        QTest::keyPress(&box, Qt::Key_Return);
        form.other.SetFocus();
        QTest::keyRelease(&box, Qt::Key_Return);
        QVERIFY(ups.empty());

        // A held key repeats; only the last release counts.
        box.SetFocus();
        QTest::keyPress(&box, Qt::Key_A);
        QTest::sendKeyEvent(QTest::Release, &box, Qt::Key_A, u"a"_s, Qt::NoModifier);
        QVERIFY(!ups.empty());
        ups.clear();
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, u"b"_s, true);
        QTest::keyPress(&box, Qt::Key_B);
        QApplication::sendEvent(&box, &repeatRelease);
        QVERIFY(ups.empty());
        QTest::keyRelease(&box, Qt::Key_B);
        QCOMPARE(ups, std::vector<int>({'B'}));
    }

    void textBoxRaisesChangeAndReportsTab()
    {
        TextBoxForm* shown = showTextBoxForm();
        QVERIFY(shown);
        TextBoxForm& form = *shown;
        QStringList changes;
        std::vector<int> downs;
        connect(&form.box, &forms::TextBox::Change, this, [&] { changes << form.box.Text(); });
        connect(&form.box, &forms::TextBox::KeyDown, this,
                [&](int keyCode) { downs.push_back(keyCode); });
        form.box.setText(u"абв"_s);
        QTest::keyClick(&form.box, Qt::Key_Backspace);
        QCOMPARE(changes, QStringList({u"абв"_s, u"аб"_s}));
        QTest::keyClick(&form.box, Qt::Key_Tab); // reported, and the focus moves on
        QCOMPARE(downs, std::vector<int>({8, 9}));
        QCOMPARE(QApplication::focusWidget(), &form.other);
    }

    void stackingFrontToBack()
    {
        First& form = runtime_.make<First>();
        forms::Label a(form, "a"), b(form, "b"), c(form, "c");
        forms::Form::stackFrontToBack({&b, &c, &a});
        // Qt paints a parent's children in the order of its list, the last on top.
        const QObjectList children = form.clientArea()->children();
        QVERIFY(children.indexOf(&b) > children.indexOf(&c));
        QVERIFY(children.indexOf(&c) > children.indexOf(&a));
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 40;
        QTest::newRow("letter") << int(Qt::Key_A) << 65;
        QTest::newRow("digit") << int(Qt::Key_7) << 55;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 27;
        QTest::newRow("no code") << int(Qt::Key_unknown) << 0;
    }

    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, code);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCOMPARE(forms::virtualKeyCode(event), code);
    }

    void twips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("just under half") << 7 << 0;
        QTest::newRow("half rounds up") << 8 << 1;
        QTest::newRow("link label width") << 1095 << 73;
        QTest::newRow("not a whole pixel") << 3050 << 203;
        QTest::newRow("negative") << -15 << -1;
    }

    void twips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(look::pixelsFromTwips(twips), pixels);
    }

    void colors()
    {
        QCOMPARE(look::toQColor(look::colors::highlightText),
                 QGuiApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(look::toQColor(look::colors::blue), QColor(0, 0, 255));
        QCOMPARE(look::toQColor(0x00C000C0), QColor(192, 0, 192));
        QCOMPARE(look::toQColor(0x00FF8080), QColor(128, 128, 255));
    }

    void facesHaveCyrillic_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("MS Sans Serif") << u"MS Sans Serif"_s;
        QTest::newRow("Arial") << u"Arial"_s;
        QTest::newRow("Arial Black") << u"Arial Black"_s;
    }

    void facesHaveCyrillic()
    {
        QFETCH(QString, face);
        const QString family = QFontInfo(look::makeFont(face, 10)).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic),
                 qPrintable(family));
    }

    void shellStartsWithoutAShell()
    {
        FakeOpener opener;
        const qint64 pid = forms::Shell(u"explorer \"http://x.test/a b\" $(reboot);ls"_s);
        QVERIFY(pid > 0);
        QCOMPARE(opener.launches(2), QStringList({u"http://x.test/a b"_s, u"$(reboot);ls"_s}));
#ifdef Q_OS_WIN
        QCOMPARE(opener.shows(1), QList<int>{SW_SHOWMINIMIZED}); // window style 2
#endif
    }

    void shellReportsAMissingProgram()
    {
        FakeOpener noOpener(false);
        QVERIFY_THROWS_EXCEPTION(forms::Error, forms::Shell(u"explorer http://x.test"_s));
        QVERIFY_THROWS_EXCEPTION(forms::Error, forms::Shell(QString()));
    }
};

FORMS_TEST_MAIN(FormsTest)

#include "test_forms.moc"
