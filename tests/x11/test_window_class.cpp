// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The installed program's windows on an X server, as a dock or task bar pairs them with their
// launcher: by the class in WM_CLASS, which the installed desktop entry must name as its
// StartupWMClass (docks that look at the instance name first find it there too). Run under
// xvfb-run, on an install of the build (the fixture's).
#include "xclient.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A key of a desktop entry's main group, or nothing.
QString desktopEntryValue(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == u"[Desktop Entry]"_s;
        else if (inMainGroup && line.section(u'=', 0, 0).trimmed() == key)
            return line.section(u'=', 1).trimmed();
    }
    return {};
}

} // namespace

class TestWindowClass : public QObject {
    Q_OBJECT

    XClient x_;
    QProcess program_;

    // The program's windows on screen: the root's children with its process id.
    QList<xcb_window_t> programWindows()
    {
        QList<xcb_window_t> windows;
        for (const xcb_window_t window : x_.stacking()) {
            const QList<std::uint32_t> pid = x_.values(window, "_NET_WM_PID");
            if (x_.viewable(window) && pid.size() == 1 &&
                pid.first() == static_cast<std::uint32_t>(program_.processId()))
                windows << window;
        }
        return windows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(x_.connected());
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    void cleanupTestCase()
    {
        program_.kill();
        program_.waitForFinished();
    }

    void theDockFindsTheLauncher()
    {
        const QString entry =
            u"" DICTION_INSTALLED "/share/applications/" DICTION_APP_ID ".desktop"_s;
        QVERIFY2(QFile::exists(entry), qPrintable(entry));
        const QString startupClass = desktopEntryValue(entry, u"StartupWMClass"_s);
        QVERIFY2(!startupClass.isEmpty(), "the desktop entry names no StartupWMClass");

        // As the desktop entry starts it: its Exec, from the prefix's bin.
        const QString exec = desktopEntryValue(entry, u"Exec"_s);
        program_.start(u"" DICTION_INSTALLED "/bin/"_s + exec);
        QVERIFY2(program_.waitForStarted(), qPrintable(program_.errorString()));

        // The splash first, then the dictionary at two seconds: each window the program shows.
        QMap<xcb_window_t, QByteArray> classes;
        std::ignore = QTest::qWaitFor(
            [&] {
                for (const xcb_window_t window : programWindows()) {
                    if (!classes.contains(window))
                        classes.insert(window, x_.bytes(window, "WM_CLASS"));
                }
                return classes.size() >= 2;
            },
            8000);
        QVERIFY2(classes.size() >= 2, "the splash and the dictionary never came");
        for (const QByteArray& wmClass : std::as_const(classes)) {
            // The instance name and the class, each ending with a null.
            const QList<QByteArray> names = wmClass.split('\0');
            QVERIFY2(names.size() == 3 && names[2].isEmpty(), wmClass.constData());
            QCOMPARE(QString::fromLocal8Bit(names[0]), startupClass);
            QCOMPARE(QString::fromLocal8Bit(names[1]), startupClass);
        }
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // CTest reports the test as skipped on this status.
        std::puts("Skipped: no X server; CTest runs this test under xvfb-run.");
        return 77;
    }
    QCoreApplication application(argc, argv);
    TestWindowClass test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_class.moc"
