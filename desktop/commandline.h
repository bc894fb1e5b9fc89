// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The program has no options of its own but the two that every command answers, --help and
// --version; the options every Qt program takes (-platform, -display, -style, -reverse…) go on
// to Qt, which reads them as the application object is built. Both answers and the refusal of
// anything else come before that: they need no display, and a mistyped option should not
// start the program.

namespace desktop {

// What the command line asks of the program.
struct CommandLineAnswer {
    bool start = true; // nothing asked of the command line itself: the program starts
    int status = 0;    // otherwise it ends here with this status,
    QString output;    // having said this on standard output
    QString errors;    // and this on standard error
};

// The options every Qt program takes, as the application object (QCoreApplication,
// QGuiApplication, QApplication) and the X11 plugin take them out of the command line, each
// with one dash or two; `value` where the next argument is its value (-style and -stylesheet
// also take theirs after "=").
struct QtOption {
    const char* name;
    bool value;
};
std::span<const QtOption> qtOptions();

// For the arguments as main() has them, the program's name first.
CommandLineAnswer answerCommandLine(const QStringList& arguments, const QString& version);

// Gives the command line's answer and ends the program where it asks for no start; returns
// where the program is to start.
void answerCommandLine(int argc, char** argv, const QString& version);

} // namespace desktop
