// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/startwatch.h"

#include "desktop/reachability.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace desktop {
namespace {

QtMessageHandler messagesBeforeStart = nullptr;

// A message of Qt's while the application object is built, with what its context points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;

void sayNoWindowSystem()
{
    std::fputs("diction: no window system to show the program on: it needs a graphical "
               "session (X11 or Wayland)\n",
               stderr);
}

// Qt 6.4's X11 plugin paints a window into an image of the screen's own format and has none for
// a screen of fewer colours (a palette): its painters fail, and the first window crashes as it
// paints.
constexpr int leastColourDepth = 15;

bool tooFewColours()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() < leastColourDepth;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt could not reach a window system after all: what it said of its attempt and its
        // advice to reinstall are no help to someone without a graphical session.
        sayNoWindowSystem();
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, message});
}

} // namespace

int& watchTheStart(int& argc, char** argv)
{
    if (!someWindowSystemMayAnswer(argc, argv)) {
        sayNoWindowSystem();
        std::exit(EXIT_FAILURE);
    }
    messagesBeforeStart = qInstallMessageHandler(holdMessage);
    return argc;
}

void startWatched()
{
    if (tooFewColours()) {
        std::fprintf(stderr,
                     "diction: the display has %d-bit colour: the program needs at least "
                     "%d-bit colour\n",
                     QGuiApplication::primaryScreen()->depth(), leastColourDepth);
        // The application object is built and stays: nothing of it is to run at exit.
        std::_Exit(EXIT_FAILURE);
    }
    qInstallMessageHandler(messagesBeforeStart);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace desktop
