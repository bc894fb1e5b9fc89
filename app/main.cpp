#include "forms/application.h"
#include "forms/runtime.h"
#include "windows/logo.h"

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("diction"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DICTION_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(DICTION_APP_ID));

    forms::Runtime runtime;
    return runtime.run<logo>();
}
