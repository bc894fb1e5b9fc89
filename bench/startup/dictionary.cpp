// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The program's own start, as its entry makes it: the run time and the splash, then the
// dictionary window.
#include "endpoint.h"
#include "forms/application.h"
#include "forms/runtime.h"
#include "windows/logo.h"

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("diction"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DICTION_APP_ID));
    EndPoint end(application);
    forms::Runtime runtime;
    return runtime.run<logo>();
}
