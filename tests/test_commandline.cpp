// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// What the command line answers before the program starts: help and version on standard
// output, anything not understood refused on standard error, and Qt's own options left for Qt.
// No application object: the answers come before there is one.
#include "desktop/commandline.h"

#include <QTest>

using namespace Qt::StringLiterals;
using desktop::answerCommandLine;
using desktop::CommandLineAnswer;

namespace {

// Feeds argument lists to `answerCommandLine` and checks the answer's start flag, exit status and
// two texts. The lists fall into three groups by outcome: the program starts, it prints an answer
// and ends with status 0, or it refuses and ends with status 2. Each group is a pair of slots,
// where the `_data` slot fills a table and its partner runs once per row, fetching the columns by
// name. The calls go through `answerTo`, so the rows hold just what a user types after the
// program's name.
const QString version = QStringLiteral("9.87");
// Closes the error text of each refusal. `refusals()` compares that text whole, so the quotes and
// the final line feed count too.
const QString hint = QStringLiteral("Try 'diction --help' for more information.\n");

// Puts a program path in front, because the first entry of an argument list is the program itself
// and not an option.
CommandLineAnswer answerTo(const QStringList& arguments)
{
    return answerCommandLine(QStringList{u"/usr/bin/diction"_s} + arguments, version);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds a table by name: the slot's own name plus `_data`. Rename both together, or
    // the test runs without rows and `QFETCH` finds no column.
    void qtOptionsStartTheProgram_data();
    void qtOptionsStartTheProgram();
    void answers_data();
    void answers();
    void refusals_data();
    void refusals();
};

void TestCommandLine::qtOptionsStartTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("-platform xcb") << QStringList{u"-platform"_s, u"xcb"_s};
    // Two dashes must work as well as one, and the value keeps its own colon and suffix.
    QTest::newRow("--platform with options") << QStringList{u"--platform"_s, u"xcb:nolibinput"_s};
    QTest::newRow("-style=fusion") << QStringList{u"-style=fusion"_s};
    QTest::newRow("-style fusion -reverse") << QStringList{u"-style"_s, u"fusion"_s, u"-reverse"_s};
    QTest::newRow("-stylesheet=") << QStringList{u"-stylesheet=look.qss"_s};
    QTest::newRow("window geometry, title and icon")
        << QStringList{u"-qwindowgeometry"_s, u"640x480+0+0"_s, u"-qwindowtitle"_s, u"T"_s,
                       u"-qwindowicon"_s,     u"i.png"_s};
    QTest::newRow("X11 aliases") << QStringList{u"-geometry"_s, u"+0+0"_s,  u"-title"_s,
                                                u"T"_s,         u"-icon"_s, u"i"_s};
    QTest::newRow("X11 plugin's own")
        << QStringList{u"-display"_s, u":0"_s,   u"-name"_s,   u"dict"_s,
                       u"-visual"_s,  u"0x21"_s, u"-nograb"_s, u"-dograb"_s};
    QTest::newRow("plugins and theme") << QStringList{u"-platformpluginpath"_s,
                                                      u"/p"_s,
                                                      u"-platformtheme"_s,
                                                      u"gtk3"_s,
                                                      u"-plugin"_s,
                                                      u"evdev"_s};
    QTest::newRow("a session restored") << QStringList{u"-session"_s, u"10d2_1"_s};
    QTest::newRow("debugging helpers")
        << QStringList{u"-testability"_s, u"-widgetcount"_s, u"-qmljsdebugger=port:1234"_s};
    // Here `--help` is the title that `-qwindowtitle` takes, so it must not bring up the help. A
    // plain search of the list for `--help` would fail this row.
    QTest::newRow("a value that looks like an option")
        << QStringList{u"-qwindowtitle"_s, u"--help"_s};
    // A closing `--` with nothing after it is accepted; `refusals_data()` has the case where an
    // argument follows.
    QTest::newRow("the end of the options") << QStringList{u"-reverse"_s, u"--"_s};
}

void TestCommandLine::qtOptionsStartTheProgram()
{
    QFETCH(QStringList, arguments);
    const CommandLineAnswer answer = answerTo(arguments);
    QVERIFY(answer.start);
    // `QCOMPARE` treats a null and an empty `QString` as equal, so either passes as no output.
    QCOMPARE(answer.output, QString());
    QCOMPARE(answer.errors, QString());
}

// The `output` column holds how the text must begin, not all of it, so the help can be reworded
// after its "Usage: diction".
void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    const QString usage = QStringLiteral("Usage: diction");
    // Repeats the number in `version`; change the two together.
    const QString versionLine = QStringLiteral("diction 9.87\n");
    QTest::newRow("--help") << QStringList{u"--help"_s} << usage;
    QTest::newRow("-h") << QStringList{u"-h"_s} << usage;
    // Must be read as one word, not as the short options h, e, l and p run together.
    QTest::newRow("-help, as Qt's options are spelt") << QStringList{u"-help"_s} << usage;
    QTest::newRow("--help after Qt's options")
        << QStringList{u"-platform"_s, u"xcb"_s, u"-reverse"_s, u"--help"_s} << usage;
    QTest::newRow("--version") << QStringList{u"--version"_s} << versionLine;
    QTest::newRow("-v") << QStringList{u"-v"_s} << versionLine;
    // The version is asked for first, so an answer that simply took the first request would fail
    // here.
    QTest::newRow("--help and --version: the help")
        << QStringList{u"--version"_s, u"--help"_s} << usage;
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    const CommandLineAnswer answer = answerTo(arguments);
    QVERIFY(!answer.start);
    QCOMPARE(answer.status, 0);
    QVERIFY2(answer.output.startsWith(output), qPrintable(answer.output));
    QCOMPARE(answer.errors, QString());
    if (output.startsWith(QLatin1String("Usage"))) {
        // The help names both answers and where Qt's options go, in lines a terminal shows.
        for (const char* word : {"--help", "--version", "-platform", "Qt"})
            QVERIFY2(answer.output.contains(QLatin1String(word)), word);
        // The final line feed leaves an empty last piece after the split, which passes the length
        // check.
        for (const QString& line : answer.output.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
        QVERIFY(answer.output.endsWith(u'\n'));
    }
}

// `problem` is the middle of the message; `refusals()` adds the program's name before it and the
// hint after it.
void TestCommandLine::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("--bogus") << QStringList{u"--bogus"_s} << u"Unknown option 'bogus'."_s;
    QTest::newRow("-x") << QStringList{u"-x"_s} << u"Unknown option 'x'."_s;
    // Several unknown options share one message, in the order given and without their dashes.
    QTest::newRow("two unknown") << QStringList{u"-x"_s, u"--y"_s} << u"Unknown options: x, y."_s;
    // A refusal outranks the help: one unknown option is enough to leave standard output empty.
    QTest::newRow("unknown beside --help")
        << QStringList{u"--help"_s, u"--bogus"_s} << u"Unknown option 'bogus'."_s;
    QTest::newRow("-platform without its value")
        << QStringList{u"-platform"_s} << u"Missing value after '-platform'."_s;
    QTest::newRow("--help with a value")
        << QStringList{u"--help=all"_s} << u"Unexpected value after '--help'."_s;
    QTest::newRow("a term on the command line")
        << QStringList{u"сердце"_s} << u"Unexpected argument 'сердце'."_s;
    // After `--` even `--help` is a plain argument, so it is refused instead of answered.
    QTest::newRow("an argument after --")
        << QStringList{u"--"_s, u"--help"_s} << u"Unexpected argument '--help'."_s;
    QTest::newRow("a lone dash") << QStringList{u"-"_s} << u"Unexpected argument '-'."_s;
}

void TestCommandLine::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const CommandLineAnswer answer = answerTo(arguments);
    QVERIFY(!answer.start);
    QCOMPARE(answer.status, 2);
    QCOMPARE(answer.output, QString());
    // For `--bogus` the whole text is "diction: Unknown option 'bogus'.", a line feed, and then
    // the hint on its own line.
    QCOMPARE(answer.errors, QStringLiteral("diction: ") + problem + u'\n' + hint);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
