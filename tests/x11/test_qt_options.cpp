// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The options the command line leaves for Qt are Qt's, with the values Qt takes: for each one,
// an application object built on the X server with the option, its value if it has one, and an
// argument after it takes out the option and its value and leaves that argument alone. Run
// under xvfb-run; each option in a process of its own, as an application object reads its
// command line once.
#include "desktop/commandline.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString after = u"after-the-option"_s;

// A value the option takes without failing the start.
QString valueFor(const QString& option)
{
    if (option == u"platform"_s)
        return u"xcb"_s;
    if (option == u"platformpluginpath"_s)
        return QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s;
    if (option == u"display"_s)
        return qEnvironmentVariable("DISPLAY");
    if (option == u"style"_s)
        return u"fusion"_s;
    if (option.endsWith(u"geometry"_s))
        return u"100x100+0+0"_s;
    if (option == u"visual"_s)
        return u"0x21"_s;
    return u"x"_s;
}

} // namespace

class TestQtOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtTakesItOut_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("value");
        for (const desktop::QtOption& option : desktop::qtOptions())
            QTest::newRow(option.name) << QString::fromLatin1(option.name) << option.value;
    }

    void qtTakesItOut()
    {
        QFETCH(QString, option);
        QFETCH(bool, value);
        QStringList arguments{u"-"_s + option};
        if (value)
            arguments << valueFor(option);
        arguments << after;

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_OPTIONS_CHILD"_s, u"1"_s);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // What the application object left of the command line, but the program's name.
        QCOMPARE(
            QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QStringList{after});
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
    if (qEnvironmentVariableIsSet("QT_OPTIONS_CHILD")) {
        const QApplication application(argc, argv);
        for (int i = 1; i < argc; ++i)
            std::puts(argv[i]);
        return 0;
    }
    const QApplication application(argc, argv);
    TestQtOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_qt_options.moc"
