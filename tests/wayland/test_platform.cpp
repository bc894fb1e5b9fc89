// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The window system the program asks Qt for: Xwayland where the compositor leaves the frames
// to Qt, the user's choice always, and nothing of it in the environment the program's own
// children inherit.
#include "desktop/platform.h"

#include <QGuiApplication>
#include <QTest>

#include <optional>

using desktop::Compositor;

Q_DECLARE_METATYPE(desktop::Compositor)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// Sets an environment variable, or removes it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name)
        , saved_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~ScopedVariable() { set(saved_); }
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

    const char* name_;
    std::optional<QByteArray> saved_;
};

// A command line as main() gets it.
class CommandLine {
public:
    explicit CommandLine(const QList<QByteArray>& arguments)
        : arguments_(arguments)
    {
        for (QByteArray& argument : arguments_)
            pointers_.push_back(argument.data());
        pointers_.push_back(nullptr);
    }

    int count() const { return static_cast<int>(arguments_.size()); }
    char** values() { return pointers_.data(); }

private:
    QList<QByteArray> arguments_;
    std::vector<char*> pointers_;
};

QList<QByteArray> toList(int count, char** values)
{
    QList<QByteArray> list;
    for (int i = 0; i < count; ++i)
        list << values[i];
    return list;
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void preferredPlatform_data()
    {
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<bool>("xDisplay");
        QTest::addColumn<Compositor>("compositor");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray qtsChoice;
        const QByteArray xwayland = "xcb;wayland";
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
        QCOMPARE(desktop::preferredPlatform({requested, xDisplay, compositor}), expected);
    }

    void situationFromTheEnvironment_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("qpaPlatform");
        QTest::addColumn<std::optional<QByteArray>>("display");
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<bool>("xDisplay");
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
        QTest::newRow("--platform, over QT_QPA_PLATFORM, the last one counting")
            << std::optional<QByteArray>("xcb") << std::optional<QByteArray>(":0")
            << QList<QByteArray>{"diction", "--platform", "xcb", "-platform", "wayland"}
            << QByteArray("wayland") << true << false;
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
        int probes = 0;
        const desktop::DisplaySituation situation =
            desktop::readDisplaySituation(commandLine.count(), commandLine.values(), [&] {
                ++probes;
                return Compositor::LeavesFrames;
            });
        QCOMPARE(situation.requested, requested);
        QCOMPARE(situation.xDisplay, xDisplay);
        QCOMPARE(probes, probed ? 1 : 0);
        QCOMPARE(situation.compositor, probed ? Compositor::LeavesFrames : Compositor::None);
    }

    void argumentsCarryThePlatform_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QList<QByteArray>>("expected");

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

        const ScopedVariable platformVariable("QT_QPA_PLATFORM", std::nullopt);
        CommandLine commandLine(arguments);
        desktop::PlatformArguments carried(commandLine.count(), commandLine.values(), platform);
        QCOMPARE(toList(carried.count(), carried.values()), expected);
        QCOMPARE(carried.values()[carried.count()], nullptr); // argv's closing null pointer
        // The choice stays out of what the program's children would inherit.
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }

    void qtTakesThePlatformFromTheArguments()
    {
        // main() gave the application object the arguments: QT_QPA_PLATFORM said "offscreen",
        // the argument "minimal", and Qt took the argument out of the command line.
        QCOMPARE(QGuiApplication::platformName(), u"minimal");
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        QVERIFY(!QCoreApplication::arguments().contains(u"-platform"));
        QVERIFY(!QCoreApplication::arguments().contains(u"minimal"));
    }
};

int main(int argc, char* argv[])
{
    // As the program's main() does, with a platform that needs no screen.
    desktop::PlatformArguments arguments(argc, argv, QByteArrayLiteral("minimal"));
    const QGuiApplication application(arguments.count(), arguments.values());
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_platform.moc"
