// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/platform.h"

namespace desktop {
namespace {

// The value of a -platform argument, as Qt reads it (with one dash or two), or nothing.
QByteArray platformArgument(int argc, char** argv)
{
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            value = argv[++i]; // the last one counts
    }
    return value;
}

} // namespace

DisplaySituation readDisplaySituation(int argc, char** argv,
                                      const std::function<Compositor()>& probe)
{
    DisplaySituation situation;
    situation.requested = platformArgument(argc, argv);
    if (situation.requested.isEmpty())
        situation.requested = qgetenv("QT_QPA_PLATFORM");
    situation.xDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (situation.requested.isEmpty() && situation.xDisplay)
        situation.compositor = probe();
    return situation;
}

QByteArray preferredPlatform(const DisplaySituation& situation)
{
    if (!situation.requested.isEmpty() || !situation.xDisplay)
        return {};
    if (situation.compositor != Compositor::LeavesFrames)
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

PlatformArguments::PlatformArguments(int argc, char** argv, const QByteArray& platform)
    : platform_(platform)
{
    values_.assign(argv, argv + argc);
    if (!platform_.isEmpty() && !values_.empty())
        values_.insert(values_.begin() + 1, {option_.data(), platform_.data()});
    count_ = static_cast<int>(values_.size());
    values_.push_back(nullptr); // argv ends with a null pointer, and Qt relies on it
}

PlatformArguments::PlatformArguments(int argc, char** argv)
    : PlatformArguments(argc, argv, preferredPlatform(readDisplaySituation(argc, argv)))
{
}

} // namespace desktop
