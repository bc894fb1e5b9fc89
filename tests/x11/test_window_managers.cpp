// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The program's windows on an X server, with openbox and with no window manager at all, as
// another client sees them: the hints and properties the window manager has published, where
// it put the frames, the stacking order and the focus. Run under xvfb-run; the timers are
// driven by the test.
#include "forms/application.h"
#include "openbox.h"
#include "support/fakeopener.h"
#include "support/freshprogram.h"
#include "support/modal.h"
#include "support/windowlookup.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/endlog.h"
#include "windows/logo.h"
#include "windows/title.h"
#include "xclient.h"

#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The Motif hints: flags, functions, decorations.
constexpr std::uint32_t motifFunctionsGiven = 1U << 0;
constexpr std::uint32_t motifDecorationsGiven = 1U << 1;
constexpr std::uint32_t motifMinimiseFunction = 1U << 3;
constexpr std::uint32_t motifMaximiseFunction = 1U << 4;
constexpr std::uint32_t motifMinimiseButton = 1U << 5;
constexpr std::uint32_t motifMaximiseButton = 1U << 6;
constexpr std::uint32_t iconicState = 3; // WM_CHANGE_STATE
constexpr std::uint32_t fromAPager = 2;  // _NET_ACTIVE_WINDOW's source indication

xcb_window_t id(const QWidget& window)
{
    return static_cast<xcb_window_t>(window.winId());
}

// QTest's own wait for a widget's window lets the event loop run on for as long as events
// come, past the splash's ticks; this one looks between them.
bool exposed(const QWidget& window)
{
    return QTest::qWaitFor([&] { return window.windowHandle()->isExposed(); }, 3000);
}

// A window as the window manager has published it.
struct Published {
    QString title;         // _NET_WM_NAME
    QString visibleTitle;  // _NET_WM_VISIBLE_NAME, the title the window manager shows
    QByteArray legacyName; // WM_NAME, in whatever encoding
    QStringList types;
    QStringList allowedActions;
    QStringList states;
    QList<std::uint32_t> motif;
    QList<std::uint32_t> transientFor;
    QMargins frame; // _NET_FRAME_EXTENTS
    QRect outer;    // the window with its frame
};

} // namespace

// What the two test classes below share: a fresh run time for each test, a look at the X
// server from outside, and the test both run.
class WindowsOnX : public QObject {
public:
    enum class Window { Splash, Dictionary, About, Closing };

protected:
    FreshProgram runtime_;
    XClient x_;

    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

    // Waits until the window manager has framed the window and Qt has put it where it goes,
    // then reads what the window manager published about it.
    Published publishedOf(const QWidget& window)
    {
        const xcb_window_t w = id(window);
        if (!QTest::qWaitFor([&] { return x_.viewable(w) && x_.has(w, "_NET_FRAME_EXTENTS"); },
                             5000))
            return {}; // never managed: nothing published
        const auto outer = [&] {
            return QRect(x_.position(w), window.size()).marginsAdded(x_.frameExtents(w));
        };
        // Qt centres the window once more when it learns of its frame; the caller checks where.
        std::ignore = QTest::qWaitFor(
            [&] { return qAbs(outer().center().y() - screen().center().y()) <= 1; }, 2000);
        Published published;
        published.title = QString::fromUtf8(x_.bytes(w, "_NET_WM_NAME"));
        published.visibleTitle = QString::fromUtf8(x_.bytes(w, "_NET_WM_VISIBLE_NAME"));
        published.legacyName = x_.bytes(w, "WM_NAME");
        published.types = x_.atoms(w, "_NET_WM_WINDOW_TYPE");
        published.allowedActions = x_.atoms(w, "_NET_WM_ALLOWED_ACTIONS");
        published.states = x_.atoms(w, "_NET_WM_STATE");
        published.motif = x_.values(w, "_MOTIF_WM_HINTS");
        published.transientFor = x_.values(w, "WM_TRANSIENT_FOR");
        published.frame = x_.frameExtents(w);
        published.outer = outer();
        return published;
    }

    // The program's windows bottom first, as the window manager stacks them or, without one,
    // as the server does.
    QList<xcb_window_t> stacking(bool windowManager)
    {
        if (!windowManager)
            return x_.stacking();
        const QList<std::uint32_t> clients = x_.values(x_.root(), "_NET_CLIENT_LIST_STACKING");
        return QList<xcb_window_t>(clients.begin(), clients.end());
    }

    xcb_window_t activeWindow()
    {
        const QList<std::uint32_t> active = x_.values(x_.root(), "_NET_ACTIVE_WINDOW");
        return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : active.first();
    }

    // What keeps `front` from being over `back` with the focus, or nothing.
    QString notInFront(const QWidget& front, const QWidget& back, bool windowManager)
    {
        const QList<xcb_window_t> order = stacking(windowManager);
        if (!x_.viewable(id(front)))
            return u"not on screen"_s;
        if (order.indexOf(id(back)) < 0 || order.indexOf(id(front)) < order.indexOf(id(back)))
            return u"stacked under"_s;
        const xcb_window_t focused = windowManager ? activeWindow() : x_.focus();
        if (focused != id(front))
            return u"window %1 has the focus"_s.arg(focused, 0, 16);
        if (QGuiApplication::focusWindow() != front.windowHandle())
            return u"not Qt's focus window"_s;
        return {};
    }

    // The dictionary up and framed, for a dialog to open over.
    Diction& dictionary()
    {
        Diction& window = runtime_.program().dictionaryWindow();
        window.Show();
        publishedOf(window);
        return window;
    }

    // The splash's link with no opener to start: the box that says so is up when the
    // dictionary comes, and the dictionary takes no input while it is.
    void warningStaysAboveTheDictionary(bool windowManager)
    {
        FakeOpener noOpener(false);
        logo& splash = runtime_.program().splash();
        splash.Show();
        QVERIFY(exposed(splash));
        QTest::mouseClick(&splash.Label4, Qt::LeftButton);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(exposed(*box));

        splash.Timer1_Timer();
        splash.Timer1_Timer();
        Diction* dictionary = findWindow<Diction>();
        QVERIFY(dictionary);
        QVERIFY(QTest::qWaitFor([&] { return x_.viewable(id(*dictionary)); }));
        QString wrong;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         wrong = notInFront(*box, *dictionary, windowManager);
                         return wrong.isEmpty();
                     },
                     3000),
                 qPrintable(u"the box: "_s + wrong));
        // And it stays so once the window manager is done with the newcomer.
        QTest::qWait(300);
        wrong = notInFront(*box, *dictionary, windowManager);
        QVERIFY2(wrong.isEmpty(), qPrintable(u"the box: "_s + wrong));
        box->close();
    }
};

class WithoutWindowManagerTest : public WindowsOnX {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(x_.connected()); }
    void init() { runtime_.start(); }
    void cleanup() { runtime_.stop(); }

    void aWarningStaysAboveTheWindowsItBlocks() { warningStaysAboveTheDictionary(false); }
};

// openbox, started once for all of them.
class UnderOpenboxTest : public WindowsOnX {
    Q_OBJECT

    std::unique_ptr<Openbox> openbox_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(x_.connected());
        if (!Openbox::installed())
            QSKIP("openbox is not installed; `tools/dev test` installs it");
        openbox_ = std::make_unique<Openbox>(x_);
        QString error;
        QVERIFY2(openbox_->start(error), qPrintable(error));
    }
    void cleanupTestCase() { openbox_.reset(); }
    void init() { runtime_.start(); }
    void cleanup() { runtime_.stop(); }

    void aWarningStaysAboveTheWindowsItBlocks() { warningStaysAboveTheDictionary(true); }

    void eachWindowAsTheWindowManagerPublishesIt_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("framed");
        QTest::newRow("splash") << Window::Splash << windows::programTitle << false;
        QTest::newRow("dictionary") << Window::Dictionary << windows::programTitle << true;
        QTest::newRow("About") << Window::About << u"О программе..."_s << true;
        QTest::newRow("closing") << Window::Closing << windows::programTitle << false;
    }

    void eachWindowAsTheWindowManagerPublishesIt()
    {
        QFETCH(Window, window);
        QFETCH(QString, title);
        QFETCH(bool, framed);

        Published published;
        switch (window) {
        case Window::Splash: {
            logo& splash = runtime_.program().splash();
            splash.Show();
            splash.Timer1.setEnabled(false); // held before the hand-over
            published = publishedOf(splash);
            break;
        }
        case Window::Dictionary:
            published = publishedOf(dictionary());
            break;
        case Window::About:
            // Opened over a dictionary that is framed already, as it always is.
            dictionary();
            whenModalOpens([&](QWidget& dialog) { published = publishedOf(dialog); });
            runtime_.program().aboutDialog().Show(forms::ShowMode::Modal);
            break;
        case Window::Closing:
            // Shown as the dictionary, framed, goes.
            dictionary().Unload();
            QVERIFY(findWindow<EndLog>());
            published = publishedOf(*findWindow<EndLog>());
            break;
        }

        // Its title, never the caption of a window without a title bar.
        QCOMPARE(published.title, title);
        QCOMPARE(published.visibleTitle, title);
        QVERIFY2(!published.legacyName.startsWith("Form"), published.legacyName.constData());

        // Framed by the window manager, or not at all, and centred with its own frame.
        QCOMPARE(published.frame.isNull(), !framed);
        QVERIFY2(qAbs(published.outer.center().x() - screen().center().x()) <= 1 &&
                     qAbs(published.outer.center().y() - screen().center().y()) <= 1,
                 qPrintable(u"frame at %1,%2, %3 x %4"_s.arg(published.outer.x())
                                .arg(published.outer.y())
                                .arg(published.outer.width())
                                .arg(published.outer.height())));

        // Asked for neither a minimise nor a maximise button, nor for any frame at all
        // without a border.
        QCOMPARE(published.motif.size(), 5);
        const std::uint32_t flags = published.motif[0];
        QVERIFY(flags & motifDecorationsGiven);
        const std::uint32_t decorations = published.motif[2];
        if (framed)
            QVERIFY(!(decorations & (motifMinimiseButton | motifMaximiseButton)));
        else
            QCOMPARE(decorations, 0U);
        if (flags & motifFunctionsGiven)
            QVERIFY(!(published.motif[1] & (motifMinimiseFunction | motifMaximiseFunction)));

        // What the window manager offers: it is of a fixed size, so never maximised.
        QVERIFY2(!published.allowedActions.contains(u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s) &&
                     !published.allowedActions.contains(u"_NET_WM_ACTION_MAXIMIZE_VERT"_s) &&
                     !published.allowedActions.contains(u"_NET_WM_ACTION_RESIZE"_s),
                 qPrintable(published.allowedActions.join(u", "_s)));
        if (framed)
            QEXPECT_FAIL("",
                         "openbox 3.6 offers every normal window and dialog minimising, "
                         "whatever its Motif hints say",
                         Continue);
        QVERIFY2(!published.allowedActions.contains(u"_NET_WM_ACTION_MINIMIZE"_s),
                 qPrintable(published.allowedActions.join(u", "_s)));
    }

    void aboutIsADialogOfTheDictionary()
    {
        Diction& window = dictionary();
        const Published main = publishedOf(window);
        Published dialog;
        whenModalOpens([&](QWidget& about) { dialog = publishedOf(about); });
        runtime_.program().aboutDialog().Show(forms::ShowMode::Modal);

        QVERIFY(main.types.isEmpty() || main.types.first() == u"_NET_WM_WINDOW_TYPE_NORMAL"_s);
        QVERIFY(main.transientFor.isEmpty());
        QVERIFY(!dialog.types.isEmpty());
        QCOMPARE(dialog.types.first(), u"_NET_WM_WINDOW_TYPE_DIALOG"_s);
        QCOMPARE(dialog.transientFor, QList<std::uint32_t>({id(window)}));
        QVERIFY(dialog.states.contains(u"_NET_WM_STATE_MODAL"_s));
        // It keeps its taskbar button while it is open.
        QVERIFY(!dialog.states.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s));
    }

    void aMinimisedAboutComesBackWithTheDictionary()
    {
        Diction& window = dictionary();
        bool hidden = false;
        bool dictionaryWentToo = false;
        bool back = false;
        whenModalOpens([&](QWidget& dialog) {
            publishedOf(dialog);
            // As `xdotool windowminimize` asks it, and then `xdotool windowactivate` for the
            // dictionary, as its taskbar button does. The two go down together; Qt may hand
            // the focus straight back to the dialog, which brings both back at once.
            x_.sendToRoot(id(dialog), "WM_CHANGE_STATE", iconicState);
            hidden = QTest::qWaitFor([&] { return !x_.viewable(id(dialog)); }, 1000);
            // The dictionary follows the dialog down a moment later, once the program hears
            // that the dialog went.
            dictionaryWentToo = QTest::qWaitFor([&] { return !x_.viewable(id(window)); }, 1000);
            x_.sendToRoot(id(window), "_NET_ACTIVE_WINDOW", fromAPager);
            back =
                QTest::qWaitFor([&] { return notInFront(dialog, window, true).isEmpty(); }, 3000);
        });
        runtime_.program().aboutDialog().Show(forms::ShowMode::Modal);
        if (hidden)
            QVERIFY2(dictionaryWentToo, "About went down and left the dictionary on screen");
        QVERIFY2(back, "About is not back in front of the dictionary with the focus");
    }

    void aClickOnTheDictionaryKeepsAboutInFront()
    {
        if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("xdotool is not installed; `tools/dev test` installs it");
        Diction& window = dictionary();
        bool clickedBehind = false;
        bool inFrontAfter = false;
        whenModalOpens([&](QWidget& dialog) {
            const Published published = publishedOf(dialog);
            // A spot of the dictionary that About leaves uncovered: below it.
            const QPoint spot(x_.position(id(window)).x() + 20, published.outer.bottom() + 20);
            clickedBehind = spot.y() < x_.position(id(window)).y() + window.height();
            QProcess::execute(u"xdotool"_s, {u"mousemove"_s, QString::number(spot.x()),
                                             QString::number(spot.y()), u"click"_s, u"1"_s});
            QTest::qWait(300);
            inFrontAfter =
                QTest::qWaitFor([&] { return notInFront(dialog, window, true).isEmpty(); }, 3000);
        });
        runtime_.program().aboutDialog().Show(forms::ShowMode::Modal);
        QVERIFY(clickedBehind);
        QVERIFY2(inFrontAfter, "About is not in front of the dictionary with the focus");
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // CTest reports the test as skipped on this status.
        std::puts("Skipped: no X server; CTest runs this test under xvfb-run.");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    forms::Application application(argc, argv);
    // Without a window manager first, before openbox has left anything on the server.
    WithoutWindowManagerTest without;
    UnderOpenboxTest openbox;
    const int failures = QTest::qExec(&without, argc, argv);
    return failures + QTest::qExec(&openbox, argc, argv);
}

#include "test_window_managers.moc"
