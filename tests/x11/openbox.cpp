// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "openbox.h"

#include "xclient.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

Openbox::Openbox(XClient& x)
    : x_(x)
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
}

Openbox::~Openbox()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(1000);
    }
    // What it announced on the root window outlives it; Qt would go on asking it for things.
    x_.removeProperty(x_.root(), "_NET_SUPPORTING_WM_CHECK");
    x_.removeProperty(x_.root(), "_NET_SUPPORTED");
    x_.removeProperty(x_.root(), "_NET_ACTIVE_WINDOW");
    QTest::qWait(50); // for Qt to hear of it
}

bool Openbox::installed()
{
    return !QStandardPaths::findExecutable(u"openbox"_s).isEmpty();
}

bool Openbox::start(QString& error)
{
    x_.removeProperty(x_.root(), "_NET_SUPPORTING_WM_CHECK");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, config_.path());
    process_.setProcessEnvironment(environment);
    process_.start(u"openbox"_s, {u"--sm-disable"_s});
    if (!process_.waitForStarted(5000)) {
        error = u"openbox does not start: "_s + process_.errorString();
        return false;
    }
    // It names its check window on the root early in its start; it is ready once it frames a
    // window that asks to be shown.
    const xcb_window_t probe = x_.showProbe();
    const bool up = QTest::qWaitFor(
        [&] {
            return process_.state() == QProcess::Running &&
                   x_.has(x_.root(), "_NET_SUPPORTING_WM_CHECK") &&
                   x_.has(probe, "_NET_FRAME_EXTENTS") && x_.viewable(probe);
        },
        10000);
    x_.destroy(probe);
    if (!up) {
        error =
            u"openbox does not take the screen:\n"_s + QString::fromLocal8Bit(process_.readAll());
        return false;
    }
    QTest::qWait(50); // for Qt to hear of it
    return true;
}
