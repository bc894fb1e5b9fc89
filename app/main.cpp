#include "forms/application.h"
#include "forms/runtime.h"
#include "windows/logo.h"
#include "windows/title.h"

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("diction"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DICTION_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(DICTION_APP_ID));

    forms::Runtime runtime;
    runtime.setProgramTitle(windows::programTitle);
    return runtime.run<logo>();
}
