// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/startwatch.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace desktop {
namespace {

QtMessageHandler messagesBeforeStart = nullptr;

// Qt has said why by then; the program adds what it needs and ends as a program that cannot
// start does.
void startMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    messagesBeforeStart(type, context, message);
    if (type != QtFatalMsg)
        return;
    std::fputs("diction: no window system to show the program on: it needs a graphical "
               "session (X11 or Wayland)\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int& watchTheStart(int& argc)
{
    messagesBeforeStart = qInstallMessageHandler(startMessage);
    return argc;
}

void startWatched()
{
    qInstallMessageHandler(messagesBeforeStart);
}

} // namespace desktop
