// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace desktop {
namespace {

// The status of a command line the program does not understand, as for every command.
constexpr int usageError = 2;

const char* const helpText =
    "Usage: diction [QT-OPTION]...\n"
    "A dictionary of pathological anatomy terms for students: 556 terms in Russian,\n"
#ifdef Q_OS_WIN
    "each with a one-line definition.\n"
#else
    "each with a one-line definition. It needs a graphical session (X11 or Wayland).\n"
#endif
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "The options every Qt program takes are passed on to Qt, among them\n"
    "-platform NAME, -display DISPLAY, -style STYLE, -reverse and\n"
    "-qwindowgeometry WIDTHxHEIGHT+X+Y.\n"
    "See the manual page, diction(1).\n";

CommandLineAnswer refusal(const QString& problem)
{
    return {
        false,
        usageError,
        {},
        QStringLiteral("diction: %1\nTry 'diction --help' for more information.\n").arg(problem)};
}

#ifdef Q_OS_WIN
// The command line as Windows keeps it, in UTF-16: main()'s copy is in the ANSI code page,
// which has no Cyrillic outside a Russian Windows.
QStringList programArguments(int, char**)
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}

// A program of the Windows subsystem has no console of its own: started from a command prompt
// it writes to that prompt's console, in UTF-16 (the console's code page may lack Cyrillic),
// and to a file or a pipe in UTF-8.
void say(const QString& text, std::FILE* stream)
{
    if (text.isEmpty())
        return;
    HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return; // no console to write to: started from Explorer
        handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                             nullptr);
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
}
#else
QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void say(const QString& text, std::FILE* stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
#endif

} // namespace

std::span<const QtOption> qtOptions()
{
    static constexpr QtOption options[] = {
        {"platform", true},
        {"platformpluginpath", true},
        {"platformtheme", true},
        {"plugin", true},
        {"qwindowgeometry", true},
        {"geometry", true},
        {"qwindowtitle", true},
        {"title", true},
        {"qwindowicon", true},
        {"icon", true},
        {"session", true},
        {"style", true},
        {"stylesheet", true},
        {"qmljsdebugger", true},
        {"reverse", false},
        {"testability", false},
        {"widgetcount", false},
        {"qdevel", false},
        {"qdebug", false},
        // The X11 plugin's.
        {"display", true},
        {"name", true},
        {"visual", true},
        {"nograb", false},
        {"dograb", false},
    };
    return options;
}

CommandLineAnswer answerCommandLine(const QStringList& arguments, const QString& version)
{
    // As the desktop entry starts it, with nothing to parse (building the parser would cost
    // more than everything else the program does before Qt starts).
    if (arguments.size() <= 1)
        return {};
    QCommandLineParser parser;
    // Qt's own options are words after a single dash, as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")}, {});
    parser.addOptions({help, showVersion});
    for (const QtOption& option : qtOptions()) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), {},
                                            option.value ? QStringLiteral("value") : QString()));
    }

    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refusal(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help))
        return {false, EXIT_SUCCESS, QString::fromLatin1(helpText), {}};
    if (parser.isSet(showVersion))
        return {false, EXIT_SUCCESS, QStringLiteral("diction %1\n").arg(version), {}};
    return {};
}

void answerCommandLine(int argc, char** argv, const QString& version)
{
    const CommandLineAnswer answer = answerCommandLine(programArguments(argc, argv), version);
    if (answer.start)
        return;
    say(answer.output, stdout);
    say(answer.errors, stderr);
    std::exit(answer.status);
}

} // namespace desktop
