// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The program's own start, as its entry makes it: the choice of window system, the run time,
// what screen readers are told, and the splash, then the dictionary window.
#include "accessibility/interfaces.h"
#include "desktop/platform.h"
#include "endpoint.h"
#include "forms/application.h"
#include "forms/runtime.h"
#include "windows/program.h"

int main(int argc, char* argv[])
{
    desktop::PlatformArguments arguments(argc, argv);
    forms::Application application(arguments.count(), arguments.values());
    QCoreApplication::setApplicationName(QStringLiteral("diction"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DICTION_APP_ID));
    accessibility::install();
    EndPoint end(application);
    forms::Runtime runtime;
    windows::Program program(runtime);
    return program.run();
}
