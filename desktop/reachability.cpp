// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/reachability.h"

#include "desktop/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>

namespace desktop {
namespace {

bool xServerNamed()
{
    // Whether it answers is for Qt to find out: asking here would cost a connection of its own
    // on every start. Qt's failure to connect ends in the watched start's own line.
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool compositorSocketThere()
{
    // A socket the compositor handed over is good for one connection, and that is Qt's.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    // A relative name (wayland-0 when none is given) lies in the runtime directory; without
    // one there is no socket to reach, and the Wayland library would say so on stderr.
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(name));
}

// The X11 plugin takes the display a -display argument names before DISPLAY's.
bool displayArgument(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-display" || argument == "--display")
            return true;
    }
    return false;
}

} // namespace

QByteArrayList platformsToTry(int argc, char** argv)
{
    QByteArray requested = requestedPlatform(argc, argv);
    if (requested.isEmpty())
        return {QByteArrayLiteral("xcb"), QByteArrayLiteral("wayland")};
    QByteArrayList platforms;
    for (const QByteArray& entry : requested.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        if (!name.isEmpty())
            platforms << name;
    }
    return platforms;
}

bool mayAnswer(const QByteArray& platform)
{
    if (platform == "xcb")
        return xServerNamed();
    // Its variants (wayland-egl and the like) reach the same compositor.
    if (platform.startsWith("wayland"))
        return compositorSocketThere();
    return true;
}

bool someWindowSystemMayAnswer(int argc, char** argv)
{
    const QByteArrayList platforms = platformsToTry(argc, argv);
    const bool xServerArgument = displayArgument(argc, argv);
    return std::any_of(platforms.cbegin(), platforms.cend(), [&](const QByteArray& platform) {
        return (platform == "xcb" && xServerArgument) || mayAnswer(platform);
    });
}

} // namespace desktop
