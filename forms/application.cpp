// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include "desktop/fontsubstitutes.h"
#include "desktop/qttranslations.h"
#include "desktop/startwatch.h"
#include "forms/textboxtranslator.h"

#include <QLocale>
#include <QThread>

#include <utility>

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

bool Application::notify(QObject* receiver, QEvent* event)
{
    const Delivery delivery(*this);
    return QApplication::notify(receiver, event);
}

void Application::whenNoHandlerRuns(const QObject* context, std::function<void()> work)
{
    waiting_.push_back({context, std::move(work)});
    if (depth_ == 0) {
        // The end of this call's own delivery is the moment.
        QMetaObject::invokeMethod(
            this, [] {}, Qt::QueuedConnection);
    }
}

void Application::leave()
{
    // Between two events of an event loop, and only there, nothing of the program runs: code
    // outside any loop (a test's, the end of a run) may still hold on to what the work would
    // delete.
    if (--depth_ > 0 || waiting_.empty() || QThread::currentThread()->loopLevel() == 0)
        return;
    const std::vector<Work> work = std::exchange(waiting_, {});
    // Work that comes in meanwhile runs when this delivery ends.
    const Delivery delivery(*this);
    for (const Work& item : work) {
        if (item.context)
            item.run();
    }
}

Application::Delivery::Delivery(Application& application)
    : application_(application)
{
    ++application_.depth_;
}

Application::Delivery::~Delivery()
{
    application_.leave();
}

} // namespace forms
