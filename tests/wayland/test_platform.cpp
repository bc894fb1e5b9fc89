// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The window system the program asks Qt for: Xwayland where the compositor leaves the frames
// to Qt, the user's choice always, and nothing of it in the environment the program's own
// children inherit; and whether the window systems Qt would try can be reached at all.
#include "desktop/platform.h"
#include "desktop/reachability.h"
#include "desktop/startwatch.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <optional>

using desktop::Compositor;

// The data tables below carry these types in their columns, and QTest stores and fetches a
// column's values through the meta type.
Q_DECLARE_METATYPE(desktop::Compositor)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// Sets an environment variable, or removes it, for as long as it lives.
class ScopedVariable {
public:
    // The old value is saved in the initializer list, before set() overwrites it. A variable that
    // was not set is kept as nullopt, apart from one set to nothing, so that each comes back as it
    // was.
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name)
        , saved_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    // Runs also when a failed QCOMPARE or QVERIFY leaves the test function early, so one row's
    // environment does not leak into the next.
    ~ScopedVariable() { set(saved_); }
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    void set(const std::optional<QByteArray>& value)
    {
        // An optional holding an empty string sets the variable to nothing, and only nullopt
        // removes it; the rows about an empty DISPLAY and an empty QT_QPA_PLATFORM depend on the
        // difference.
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<QByteArray> saved_;
};

// A command line as main() gets it.
class CommandLine {
public:
    explicit CommandLine(const QList<QByteArray>& arguments)
        : arguments_(arguments)
    {
        // Iterating by non-const reference and calling data() detaches from the caller's list, so
        // the pointers lead to this object's own writable bytes.
        for (QByteArray& argument : arguments_)
            pointers_.push_back(argument.data());
        // argv ends with a null pointer, which count() leaves out: {"diction", "-platform"} gives
        // a count of 2 and three pointers.
        pointers_.push_back(nullptr);
    }

    int count() const { return static_cast<int>(arguments_.size()); }
    char** values() { return pointers_.data(); }

private:
    // The pointers lead into these arrays, so the list must not change once the constructor has
    // filled both.
    QList<QByteArray> arguments_;
    std::vector<char*> pointers_;
};

// A Unix socket that takes connections, where a compositor would listen.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString& path)
        : fd_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // Zeroed first, and strncpy stops one byte short of the end, so the path is terminated
        // whatever its length.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        // The chain stops at the first call that fails and leaves false, which the test checks
        // before it goes on. Nothing ever accepts: the kernel completes a connection as long as
        // the queue of waiting ones has room.
        listening_ =
            fd_ >= 0 &&
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 4) == 0;
    }
    ~ListeningSocket()
    {
        // Closing leaves the socket's file in its folder; the temporary folder the test made it in
        // takes it away.
        if (fd_ >= 0)
            ::close(fd_);
    }
    Q_DISABLE_COPY_MOVE(ListeningSocket)

    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

// Copies each string, so that a comparison looks at the text and not at the pointers. It reads
// `count` entries and does not look for the closing null.
QList<QByteArray> toList(int count, char** values)
{
    QList<QByteArray> list;
    for (int i = 0; i < count; ++i)
        list << values[i];
    return list;
}

} // namespace

// QTest runs each slot once for every row its `_data` partner adds, and once if there is no
// partner. Most slots build an environment and a command line of their own; the last one looks at
// the application object main() made, so it depends on how main() started it.
class PlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void preferredPlatform_data()
    {
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<bool>("xDisplay");
        QTest::addColumn<Compositor>("compositor");
        QTest::addColumn<QByteArray>("expected");

        // Left empty, it stands for no preference: Qt is to choose as it would by itself.
        const QByteArray qtsChoice;
        // Qt tries the platforms of such a list from left to right, so Wayland remains to fall
        // back on when the X server cannot be used.
        const QByteArray xwayland = "xcb;wayland";
        // The one row that expects Xwayland: no request, an X display, and a compositor that
        // leaves the frames. The rows after it change one of these at a time, and each change is
        // enough to lose the preference.
        QTest::newRow("frames left to Qt, Xwayland there")
            << QByteArray() << true << Compositor::LeavesFrames << xwayland;
        QTest::newRow("frames left to Qt, no X display")
            << QByteArray() << false << Compositor::LeavesFrames << qtsChoice;
        QTest::newRow("the compositor frames the windows")
            << QByteArray() << true << Compositor::DrawsFrames << qtsChoice;
        QTest::newRow("a socket handed over by the compositor")
            << QByteArray() << true << Compositor::Unknown << qtsChoice;
        QTest::newRow("X11 only") << QByteArray() << true << Compositor::None << qtsChoice;
        QTest::newRow("the user asks for Wayland")
            << QByteArray("wayland") << true << Compositor::LeavesFrames << qtsChoice;
        QTest::newRow("the user asks for X11")
            << QByteArray("xcb") << true << Compositor::LeavesFrames << qtsChoice;
        QTest::newRow("the user asks for no screen at all")
            << QByteArray("offscreen") << true << Compositor::LeavesFrames << qtsChoice;
    }

    void preferredPlatform()
    {
        QFETCH(QByteArray, requested);
        QFETCH(bool, xDisplay);
        QFETCH(Compositor, compositor);
        QFETCH(QByteArray, expected);
        // The whole situation is passed in as values, so this test sets no environment variables;
        // reading them is tested separately below.
        QCOMPARE(desktop::preferredPlatform({requested, xDisplay, compositor}), expected);
    }

    void situationFromTheEnvironment_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("qpaPlatform");
        QTest::addColumn<std::optional<QByteArray>>("display");
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<bool>("xDisplay");
        // Whether the compositor is to be asked at all: only with an X display there and no
        // platform requested, since otherwise its answer could change nothing.
        QTest::addColumn<bool>("probed");

        const std::optional<QByteArray> unset;
        const QList<QByteArray> plain = {"diction"};
        QTest::newRow("a Wayland desktop with Xwayland")
            << unset << std::optional<QByteArray>(":0") << plain << QByteArray() << true << true;
        QTest::newRow("no X display: nothing to ask the compositor")
            << unset << unset << plain << QByteArray() << false << false;
        QTest::newRow("an empty DISPLAY is none")
            << unset << std::optional<QByteArray>("") << plain << QByteArray() << false << false;
        QTest::newRow("QT_QPA_PLATFORM")
            << std::optional<QByteArray>("wayland") << std::optional<QByteArray>(":0") << plain
            << QByteArray("wayland") << true << false;
        QTest::newRow("an empty QT_QPA_PLATFORM is no choice")
            << std::optional<QByteArray>("") << std::optional<QByteArray>(":0") << plain
            << QByteArray() << true << true;
        QTest::newRow("-platform") << unset << std::optional<QByteArray>(":0")
                                   << QList<QByteArray>{"diction", "-platform", "wayland"}
                                   << QByteArray("wayland") << true << false;
        // Three requests compete: xcb from the variable, xcb from the first option, wayland from
        // the second. The last option wins, and both spellings of the option count.
        QTest::newRow("--platform, over QT_QPA_PLATFORM, the last one counting")
            << std::optional<QByteArray>("xcb") << std::optional<QByteArray>(":0")
            << QList<QByteArray>{"diction", "--platform", "xcb", "-platform", "wayland"}
            << QByteArray("wayland") << true << false;
        // With no value after it the option requests nothing, so the compositor is still asked.
        QTest::newRow("-platform without a value")
            << unset << std::optional<QByteArray>(":0") << QList<QByteArray>{"diction", "-platform"}
            << QByteArray() << true << true;
    }

    void situationFromTheEnvironment()
    {
        QFETCH(std::optional<QByteArray>, qpaPlatform);
        QFETCH(std::optional<QByteArray>, display);
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, requested);
        QFETCH(bool, xDisplay);
        QFETCH(bool, probed);

        const ScopedVariable platformVariable("QT_QPA_PLATFORM", qpaPlatform);
        const ScopedVariable displayVariable("DISPLAY", display);
        CommandLine commandLine(arguments);
        // Counts the calls of the callback, which stands in for asking a real compositor, so the
        // test needs none running.
        int probes = 0;
        const desktop::DisplaySituation situation =
            desktop::readDisplaySituation(commandLine.count(), commandLine.values(), [&] {
                ++probes;
                // Differs from None, which is expected when nobody asks, so the result shows
                // whether the answer was really taken over.
                return Compositor::LeavesFrames;
            });
        QCOMPARE(situation.requested, requested);
        QCOMPARE(situation.xDisplay, xDisplay);
        // Exactly one call where asking is due: a second would fail the row as much as a missing
        // one.
        QCOMPARE(probes, probed ? 1 : 0);
        QCOMPARE(situation.compositor, probed ? Compositor::LeavesFrames : Compositor::None);
    }

    void argumentsCarryThePlatform_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QList<QByteArray>>("expected");

        // The option goes straight after the program's name, ahead of the user's own arguments,
        // which keep their order.
        QTest::newRow("after the program's name")
            << QList<QByteArray>{"diction", "-style", "fusion"} << QByteArray("xcb;wayland")
            << QList<QByteArray>{"diction", "-platform", "xcb;wayland", "-style", "fusion"};
        QTest::newRow("the program's name alone")
            << QList<QByteArray>{"diction"} << QByteArray("xcb;wayland")
            << QList<QByteArray>{"diction", "-platform", "xcb;wayland"};
        QTest::newRow("nothing preferred")
            << QList<QByteArray>{"diction", "-style", "fusion"} << QByteArray()
            << QList<QByteArray>{"diction", "-style", "fusion"};
    }

    void argumentsCarryThePlatform()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, platform);
        QFETCH(QList<QByteArray>, expected);

        // Removed first, so that finding it unset at the end says something about
        // PlatformArguments and not about the environment the test was started in.
        const ScopedVariable platformVariable("QT_QPA_PLATFORM", std::nullopt);
        CommandLine commandLine(arguments);
        desktop::PlatformArguments carried(commandLine.count(), commandLine.values(), platform);
        QCOMPARE(toList(carried.count(), carried.values()), expected);
        QCOMPARE(carried.values()[carried.count()], nullptr); // argv's closing null pointer
        // The choice stays out of what the program's children would inherit.
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }

    void platformsToTry_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("qpaPlatform");
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArrayList>("expected");

        const std::optional<QByteArray> unset;
        const QList<QByteArray> plain = {"diction"};
        QTest::newRow("nothing asked: either of Qt's own choices")
            << unset << plain << QByteArrayList{"xcb", "wayland"};
        QTest::newRow("QT_QPA_PLATFORM")
            << std::optional<QByteArray>("wayland") << plain << QByteArrayList{"wayland"};
        // Split at the semicolon, then each entry cut at its colon: "wayland-egl:foo=1" leaves
        // "wayland-egl", and "xcb" stays as it is.
        QTest::newRow("a list, in its order, without the plugins' options")
            << std::optional<QByteArray>("wayland-egl:foo=1;xcb") << plain
            << QByteArrayList{"wayland-egl", "xcb"};
        QTest::newRow("-platform over QT_QPA_PLATFORM")
            << std::optional<QByteArray>("xcb")
            << QList<QByteArray>{"diction", "-platform", "offscreen"}
            << QByteArrayList{"offscreen"};
    }

    void platformsToTry()
    {
        QFETCH(std::optional<QByteArray>, qpaPlatform);
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArrayList, expected);

        const ScopedVariable platformVariable("QT_QPA_PLATFORM", qpaPlatform);
        CommandLine commandLine(arguments);
        QCOMPARE(desktop::platformsToTry(commandLine.count(), commandLine.values()), expected);
    }

    void mayAnswer_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<std::optional<QByteArray>>("display");
        QTest::addColumn<std::optional<QByteArray>>("waylandDisplay");
        QTest::addColumn<bool>("runtimeDir");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("expected");

        const std::optional<QByteArray> unset;
        // The same name the test gives its listening socket; if the two differed, the rows with a
        // compositor would look in the wrong place.
        const std::optional<QByteArray> socket("wayland-test");
        QTest::newRow("X11 without DISPLAY")
            << QByteArray("xcb") << unset << unset << true << false << false;
        // Whether it answers is for Qt to find out, as it connects
        // (no_window_system_xcb_unanswered).
        QTest::newRow("X11, DISPLAY names a server")
            << QByteArray("xcb") << std::optional<QByteArray>(":4711") << unset << true << false
            << true;
        // WAYLAND_DISPLAY is unset here, so the default name wayland-0 is looked for in a folder
        // that is empty.
        QTest::newRow("Wayland, no compositor at wayland-0")
            << QByteArray("wayland") << unset << unset << true << false << false;
        // The socket is there and listening, but WAYLAND_DISPLAY holds a bare name, which means
        // nothing without the folder it is relative to.
        QTest::newRow("Wayland, no runtime directory")
            << QByteArray("wayland") << unset << socket << false << true << false;
        QTest::newRow("Wayland, no compositor at WAYLAND_DISPLAY")
            << QByteArray("wayland") << unset << socket << true << false << false;
        QTest::newRow("Wayland, a compositor's socket")
            << QByteArray("wayland") << unset << socket << true << true << true;
        QTest::newRow("wayland-egl, a compositor's socket")
            << QByteArray("wayland-egl") << unset << socket << true << true << true;
        // Everything a display could be found by is missing, and the answer is still yes.
        QTest::newRow("offscreen needs no display")
            << QByteArray("offscreen") << unset << unset << false << false << true;
        QTest::newRow("minimal needs no display")
            << QByteArray("minimal") << unset << unset << false << false << true;
    }

    void mayAnswer()
    {
        QFETCH(QByteArray, platform);
        QFETCH(std::optional<QByteArray>, display);
        QFETCH(std::optional<QByteArray>, waylandDisplay);
        QFETCH(bool, runtimeDir);
        QFETCH(bool, listening);
        QFETCH(bool, expected);

        // A socket that takes connections stands for a compositor: that it is there is all the
        // check asks.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Declared after the folder, so it is closed before the folder is removed; empty in the
        // rows where no compositor listens.
        std::optional<ListeningSocket> compositor;
        if (listening) {
            compositor.emplace(dir.filePath(QStringLiteral("wayland-test")));
            QVERIFY(compositor->listening());
        }
        const ScopedVariable displayVariable("DISPLAY", display);
        const ScopedVariable waylandVariable("WAYLAND_DISPLAY", waylandDisplay);
        // A Wayland client takes a connection handed over in this variable before it looks at
        // WAYLAND_DISPLAY. One inherited from the desktop could decide the result in place of the
        // row.
        const ScopedVariable socketVariable("WAYLAND_SOCKET", std::nullopt);
        const ScopedVariable runtimeVariable(
            "XDG_RUNTIME_DIR", runtimeDir ? std::optional(dir.path().toLocal8Bit()) : std::nullopt);
        QCOMPARE(desktop::mayAnswer(platform), expected);
    }

    void aStartThatSucceedsPassesQtsMessagesOn()
    {
        // Held back while the application object is built, in case they end in a failure to
        // reach any window system; passed on, in order, once it is built.
        static QStringList passedOn;
        // The list is static because a lambda used as a message handler can capture nothing; being
        // static it also keeps its lines between runs, hence the clearing.
        passedOn.clear();
        // Installed before the watch begins, so that it is the handler in place when the watch
        // takes over and the one the held messages are passed on to.
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                      const QString& message) { passedOn << message; });
        // An array and not a literal, since argv's strings have to be writable.
        char name[] = "diction";
        char* argv[] = {name, nullptr};
        int argc = 1;
        const ScopedVariable platform("QT_QPA_PLATFORM", QByteArray("offscreen"));
        desktop::watchTheStart(argc, argv);
        qWarning("first");
        qWarning("second");
        // A copy taken before the watch ends, to tell messages held back from messages that went
        // straight through.
        const QStringList whileWatched = passedOn;
        desktop::startWatched();
        // Put back before the checks: a check that fails returns at once and would leave this
        // handler swallowing the messages of later tests.
        qInstallMessageHandler(before);
        QVERIFY(whileWatched.isEmpty());
        QCOMPARE(passedOn, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    }

    void qtTakesThePlatformFromTheArguments()
    {
        // main() gave the application object the arguments: QT_QPA_PLATFORM said "offscreen",
        // the argument "minimal", and Qt took the argument out of the command line.
        QCOMPARE(QGuiApplication::platformName(), u"minimal");
        // No test sets this value for good: it has to come from the environment the test program
        // is started in, and the tests that change the variable restore it.
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        QVERIFY(!QCoreApplication::arguments().contains(u"-platform"));
        QVERIFY(!QCoreApplication::arguments().contains(u"minimal"));
    }
};

// The carried arguments are made before the application object and so outlive it, as they must:
// QGuiApplication keeps references to the count and the array it is given.
int main(int argc, char* argv[])
{
    // As the program's main() does, with a platform that needs no screen.
    desktop::PlatformArguments arguments(argc, argv, QByteArrayLiteral("minimal"));
    const QGuiApplication application(arguments.count(), arguments.values());
    PlatformTest test;
    // QTest gets main()'s own argc and argv, so its options and test names still work and it does
    // not meet the added -platform, which is no option of its own.
    return QTest::qExec(&test, argc, argv);
}

#include "test_platform.moc"
