// The forms run time: the life of a form, activation, modality, the end of the program, the
// error report, and the controls' conversions.
#include "fakeopener.h"
#include "forms/application.h"
#include "forms/error.h"
#include "forms/fonts.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/runtime.h"
#include "forms/shell.h"
#include "forms/stacking.h"
#include "forms/timer.h"
#include "freshruntime.h"
#include "modal.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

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

class WithTimer : public Probe {
public:
    WithTimer() { timer.setInterval(10); }
    forms::Timer timer{*this};
};

class Failing : public Probe {
protected:
    void Activate() override { throw forms::Error(u"Недопустимое значение"_s); }
};

// Fails later, in a handler that the event loop runs.
class FailingLater : public Probe {
public:
    FailingLater()
    {
        connect(&timer, &QTimer::timeout, this, [] { throw forms::Error(u"Сбой"_s); });
        timer.setInterval(0);
        timer.setEnabled(true);
    }
    forms::Timer timer{*this};
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

private:
    FreshRuntime runtime_;

private Q_SLOTS:
    void init() { runtime_.start(); }

    void cleanup() { runtime_.stop(); }

    void loadComesWithTheFirstShow()
    {
        First& form = forms::form<First>();
        QVERIFY(form.events.isEmpty());
        QCOMPARE(runtime_->loadedFormCount(), 1);
        form.Show();
        QCOMPARE(form.events, QStringList({u"Load"_s, u"Activate"_s}));
        form.Show();
        QCOMPARE(form.events, QStringList({u"Load"_s, u"Activate"_s}));
        QCOMPARE(&forms::form<First>(), &form);
    }

    void programEndsWithTheLastForm()
    {
        QSignalSpy ended(runtime_.get(), &forms::Runtime::lastFormUnloaded);
        First& first = forms::form<First>();
        Second& second = forms::form<Second>();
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
        First& form = forms::form<First>();
        form.Show();
        form.refuse = true;
        form.close();
        form.Unload();
        QVERIFY(form.isLoaded());
        QVERIFY(form.isVisible());
        QCOMPARE(form.events.mid(2), QStringList({u"QueryUnload 0"_s, u"QueryUnload 1"_s}));
    }

    void anUnloadedFormComesBackFresh()
    {
        First& first = forms::form<First>();
        first.Show();
        const QPointer<First> old(&first);
        first.Unload();
        QVERIFY(!first.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        First& again = forms::form<First>();
        QVERIFY(again.events.isEmpty());
        again.Show();
        QCOMPARE(again.events, QStringList({u"Load"_s, u"Activate"_s}));
    }

    void modalShowWaitsAndReactivates()
    {
        First& main = forms::form<First>();
        main.Show();
        bool blocked = false;
        whenModalOpens([&](QWidget& modal) {
            blocked =
                &modal == &forms::form<Second>() && QApplication::activeModalWidget() == &modal;
        });
        forms::form<Second>().Show(forms::ShowMode::Modal);
        // Back here only once the dialog has gone; the main form is active again.
        QVERIFY(blocked);
        QCOMPARE(runtime_->loadedFormCount(), 1);
        QCOMPARE(main.events, QStringList({u"Load"_s, u"Activate"_s, u"Activate"_s}));
        QCOMPARE(runtime_->activeForm(), &main);
    }

    void windowActivationIsNoFormActivation()
    {
        First& form = forms::form<First>();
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
        WithTimer& form = forms::form<WithTimer>();
        form.timer.setEnabled(true);
        form.timer.setEnabled(true); // enabling again keeps the count running
        QVERIFY(form.timer.Enabled());
        form.Show();
        form.Unload();
        QVERIFY(!form.timer.isActive());
    }

    void handlerErrorsReachTheReport()
    {
        QStringList reported;
        runtime_->setErrorReport([&](const QString& message) { reported << message; });
        // Raised in a handler that runs from the event loop.
        QTimer::singleShot(0, qApp, [] { forms::form<Failing>().Show(); });
        QTRY_COMPARE(reported, QStringList({u"Недопустимое значение"_s}));
        QCOMPARE(runtime_->loadedFormCount(), 0);
    }

    void anErrorEndsTheRunWithFailure()
    {
        QStringList reported;
        runtime_->setErrorReport([&](const QString& message) { reported << message; });
        QCOMPARE(runtime_->run<Failing>(), EXIT_FAILURE);
        QCOMPARE(reported, QStringList({u"Недопустимое значение"_s}));
    }

    void anErrorInTheLoopEndsTheRunWithFailure()
    {
        QStringList reported;
        runtime_->setErrorReport([&](const QString& message) { reported << message; });
        QCOMPARE(runtime_->run<FailingLater>(), EXIT_FAILURE);
        QCOMPARE(reported, QStringList({u"Сбой"_s}));
        QCOMPARE(runtime_->loadedFormCount(), 0);
    }

    void theRunEndsWithSuccessWhenTheLastFormGoes()
    {
        QTimer::singleShot(0, qApp, [] { forms::form<First>().Unload(); });
        QCOMPARE(runtime_->run<First>(), EXIT_SUCCESS);
    }

    void listIndexOutOfRangeIsAnError()
    {
        First& form = forms::form<First>();
        forms::ListBox list(form);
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

    void labels()
    {
        First& form = forms::form<First>();
        forms::Label label(form);
        label.setPlace({0, 0, 600, 300});
        label.setCaption(u"<b>не разметка</b>"_s);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        QVERIFY(label.wordWrap());
        QSignalSpy clicked(&label, &forms::Label::Click);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
    }

    void stackingFrontToBack()
    {
        First& form = forms::form<First>();
        forms::Label a(form), b(form), c(form);
        forms::stackFrontToBack({&b, &c, &a});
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
        QCOMPARE(forms::pixelsFromTwips(twips), pixels);
    }

    void colors()
    {
        QCOMPARE(forms::toQColor(forms::colors::highlightText),
                 QGuiApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(forms::toQColor(forms::colors::blue), QColor(0, 0, 255));
        QCOMPARE(forms::toQColor(0x00C000C0), QColor(192, 0, 192));
        QCOMPARE(forms::toQColor(0x00FF8080), QColor(128, 128, 255));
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
        const QString family = QFontInfo(forms::makeFont(face, 10)).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic),
                 qPrintable(family));
    }

    void shellStartsWithoutAShell()
    {
        FakeOpener opener;
        const qint64 pid = forms::Shell(u"explorer \"http://x.test/a b\" $(reboot);ls"_s,
                                        forms::WindowStyle::MinimizedFocus);
        QVERIFY(pid > 0);
        QCOMPARE(opener.launches(2), QStringList({u"http://x.test/a b"_s, u"$(reboot);ls"_s}));
    }

    void shellReportsAMissingProgram()
    {
        FakeOpener noOpener(false);
        QVERIFY_THROWS_EXCEPTION(forms::Error, forms::Shell(u"explorer http://x.test"_s,
                                                            forms::WindowStyle::MinimizedFocus));
        QVERIFY_THROWS_EXCEPTION(forms::Error, forms::Shell(QString(), forms::WindowStyle::Hidden));
    }
};

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv);
    FormsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_forms.moc"
