// The program's own start: the run time and the splash, as the program's entry starts them.
#include "forms/application.h"
#include "forms/runtime.h"
#include "shown.h"
#include "windows/logo.h"

int main(int argc, char* argv[])
{
    forms::Application application(argc, argv);
    ReportWhenShown report;
    application.installEventFilter(&report);
    forms::Runtime runtime;
    return runtime.run<logo>();
}
