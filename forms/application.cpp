#include "forms/application.h"

#include "forms/fonts.h"
#include "forms/runtime.h"

#include <exception>

namespace forms {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    for (const QString& face : installFontSubstitutes())
        qWarning("No font with Cyrillic letters stands in for \"%s\"; install fonts-dejavu-core.",
                 qPrintable(face));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Handlers run inside event delivery; an error they raise must not unwind through Qt.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Runtime::instance().reportError(QString::fromStdString(error.what()));
        return false;
    }
}

} // namespace forms
