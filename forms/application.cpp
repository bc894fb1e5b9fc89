// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include "desktop/fontsubstitutes.h"
#include "desktop/qttranslations.h"
#include "desktop/startwatch.h"
#include "forms/textboxtranslator.h"

#include <QLocale>

namespace forms {

Application::Application(int& argc, char** argv)
    : QApplication(desktop::watchTheStart(argc, argv), argv)
{
    desktop::startWatched();
    setQuitOnLastWindowClosed(false);
    desktop::installQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    installTranslator(new TextBoxTranslator(this));
    for (const QString& face : desktop::installFontSubstitutes())
        qWarning("No font with Cyrillic letters stands in for \"%s\"; install fonts-liberation2 "
                 "and fonts-dejavu-core, which the windows are laid out for.",
                 qPrintable(face));
}

Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

} // namespace forms
