// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "accessibility/interfaces.h"
#include "desktop/commandline.h"
#include "desktop/platform.h"
#include "forms/application.h"
#include "forms/runtime.h"
#include "windows/program.h"

int main(int argc, char* argv[])
{
    // --help, --version and a mistaken option are answered before any window system is tried.
    desktop::answerCommandLine(argc, argv, QStringLiteral(DICTION_VERSION));
    // Before the application object: it picks the window system once, as it starts.
    desktop::PlatformArguments arguments(argc, argv);
    forms::Application application(arguments.count(), arguments.values());
    QCoreApplication::setApplicationName(QStringLiteral("diction"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DICTION_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(DICTION_APP_ID));
    accessibility::install();

    forms::Runtime runtime;
    windows::Program program(runtime);
    return program.run();
}
