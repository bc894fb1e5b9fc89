// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The program's windows on a screen too small for some of them (640 x 480, or 1280 x 1024 with
// the windows scaled up three times), with openbox and with no window manager: each window that
// fits is centred, and one that does not keeps its top-left corner, its title bar with it, on
// the screen's work area. Run under xvfb-run at the screen's size; the timers are driven by the
// test.
#include "forms/application.h"
#include "openbox.h"
#include "support/freshprogram.h"
#include "support/modal.h"
#include "support/windowlookup.h"
#include "windows/about.h"
#include "windows/diction.h"
#include "windows/endlog.h"
#include "windows/logo.h"
#include "xclient.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

enum class Window { Splash, Dictionary, About, Closing };

QString describe(const QRect& r)
{
    return u"%1 x %2 at %3,%4"_s.arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

Q_DECLARE_METATYPE(Window)

// What the two test classes share: the windows shown one by one and where they come to rest,
// as another client sees them, in the screen's pixels.
class SmallScreen : public QObject {
    Q_OBJECT

protected:
    FreshProgram runtime_;
    XClient x_;

    // The work area in the screen's pixels (Qt's figures are in scaled ones).
    static QRect workArea()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen->devicePixelRatio();
        const QRect area = screen->availableGeometry();
        return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect();
    }

    // The window with its frame, once the window manager (if any) has framed it and it has
    // stopped moving.
    QRect outerOf(const QWidget& window, bool windowManager)
    {
        const auto w = static_cast<xcb_window_t>(window.winId());
        if (!QTest::qWaitFor(
                [&] {
                    return x_.viewable(w) && (!windowManager || x_.has(w, "_NET_FRAME_EXTENTS"));
                },
                5000))
            return {};
        const auto outer = [&] {
            const QSize size = (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
            return QRect(x_.position(w), size).marginsAdded(x_.frameExtents(w));
        };
        // Qt places it once more when it learns of its frame.
        QRect last = outer();
        std::ignore = QTest::qWaitFor(
            [&] {
                QTest::qWait(200);
                return std::exchange(last, outer()) == last;
            },
            3000);
        return last;
    }

    QRect shown(Window window, bool windowManager)
    {
        const auto dictionary = [&]() -> Diction& {
            Diction& form = runtime_.program().dictionaryWindow();
            form.Show();
            outerOf(form, windowManager);
            return form;
        };
        QRect outer;
        switch (window) {
        case Window::Splash: {
            logo& splash = runtime_.program().splash();
            splash.Show();
            splash.Timer1.setEnabled(false); // held before the hand-over
            outer = outerOf(splash, windowManager);
            break;
        }
        case Window::Dictionary:
            outer = outerOf(dictionary(), windowManager);
            break;
        case Window::About:
            dictionary();
            whenModalOpens([&](QWidget& dialog) { outer = outerOf(dialog, windowManager); });
            runtime_.program().aboutDialog().Show(forms::ShowMode::Modal);
            break;
        case Window::Closing:
            dictionary().Unload();
            if (EndLog* closing = findWindow<EndLog>())
                outer = outerOf(*closing, windowManager);
            break;
        }
        return outer;
    }

    static void addWindows()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("splash") << Window::Splash;
        QTest::newRow("dictionary") << Window::Dictionary;
        QTest::newRow("About") << Window::About;
        QTest::newRow("closing") << Window::Closing;
    }

    // Centred along each side where it fits; where it does not, from the area's edge.
    void checkPlacement(bool windowManager)
    {
        QFETCH(Window, window);
        const QRect outer = shown(window, windowManager);
        QVERIFY2(outer.isValid(), "never on screen");
        const QRect area = workArea();
        const QString where = describe(outer) + u" on "_s + describe(area);
        if (outer.width() <= area.width())
            QVERIFY2(qAbs(outer.center().x() - area.center().x()) <= 1, qPrintable(where));
        else
            QVERIFY2(outer.left() == area.left(), qPrintable(where));
        if (outer.height() <= area.height())
            QVERIFY2(qAbs(outer.center().y() - area.center().y()) <= 1, qPrintable(where));
        else
            QVERIFY2(outer.top() == area.top(), qPrintable(where));
    }
};

class WithoutWindowManagerTest : public SmallScreen {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(x_.connected()); }
    void init() { runtime_.start(); }
    void cleanup() { runtime_.stop(); }

    void eachWindowOnTheScreen_data() { addWindows(); }
    void eachWindowOnTheScreen() { checkPlacement(false); }
};

class UnderOpenboxTest : public SmallScreen {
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

    void eachWindowOnTheScreen_data() { addWindows(); }
    void eachWindowOnTheScreen() { checkPlacement(true); }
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
    WithoutWindowManagerTest without;
    UnderOpenboxTest openbox;
    const int failures = QTest::qExec(&without, argc, argv);
    return failures + QTest::qExec(&openbox, argc, argv);
}

#include "test_small_screens.moc"
