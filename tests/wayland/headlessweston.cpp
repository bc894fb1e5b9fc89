// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "headlessweston.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

bool found(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Weston binds its Xwayland's socket in /tmp/.X11-unix, a fixed place, and ends when the
// folder is not there. A booted system makes it at start; a fresh chroot or container has
// none. Made as an X server makes it: open to every user, sticky, so that none can remove
// another's socket.
bool makeX11SocketFolder(QString& error)
{
    const char* folder = "/tmp/.X11-unix";
    if (::mkdir(folder, 01777) != 0 && errno != EEXIST) {
        error = u"cannot make /tmp/.X11-unix for Xwayland's socket: "_s +
                QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    if (::stat(folder, &status) != 0 || !S_ISDIR(status.st_mode)) {
        error = u"/tmp/.X11-unix is not a folder"_s;
        return false;
    }
    // mkdir leaves out what the umask takes away; a folder that was there is left as it is.
    if ((status.st_mode & 07777) != 01777 && status.st_uid == ::geteuid())
        ::chmod(folder, 01777);
    return true;
}

// The last lines of a log, where a program that gives up says why, as many as a test's
// failure message keeps (QTest cuts it at 1024 bytes).
QString tail(const QString& log)
{
    constexpr qsizetype room = 640;
    QStringList lines = log.trimmed().split(u'\n');
    QStringList kept;
    qsizetype size = 0;
    while (!lines.isEmpty() && size + lines.last().toUtf8().size() < room) {
        size += lines.last().toUtf8().size() + 1;
        kept.prepend(lines.takeLast());
    }
    if (kept.isEmpty() && !lines.isEmpty())
        kept << lines.last().right(room);
    return kept.join(u'\n');
}

} // namespace

HeadlessWeston::HeadlessWeston()
{
    weston_.setProcessChannelMode(QProcess::MergedChannels);
}

HeadlessWeston::~HeadlessWeston()
{
    if (weston_.state() != QProcess::NotRunning) {
        weston_.terminate();
        if (!weston_.waitForFinished(5000))
            weston_.kill();
        weston_.waitForFinished(1000);
    }
}

bool HeadlessWeston::installed()
{
    return found(u"weston"_s) && found(u"weston-debug"_s);
}

bool HeadlessWeston::xwaylandInstalled()
{
    return found(u"Xwayland"_s);
}

bool HeadlessWeston::start(bool withXwayland, QString& error)
{
    if (!runtimeDir_.isValid()) {
        error = u"no runtime folder: "_s + runtimeDir_.errorString();
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir_.path());
    // Nothing of a desktop's own configuration, nor its displays.
    environment.insert(u"XDG_CONFIG_HOME"_s, runtimeDir_.path());
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"DISPLAY"_s);
    weston_.setProcessEnvironment(environment);
    QStringList arguments = {u"--backend=headless-backend.so"_s,
                             u"--use-pixman"_s,
                             u"--debug"_s,
                             u"--idle-time=0"_s,
                             u"--socket="_s + socket_,
                             u"--width=%1"_s.arg(width),
                             u"--height=%1"_s.arg(height)};
    if (withXwayland) {
        if (!makeX11SocketFolder(error))
            return false;
        arguments << u"--xwayland"_s;
    }
    weston_.start(u"weston"_s, arguments);
    if (!weston_.waitForStarted(5000)) {
        error = u"weston does not start: "_s + weston_.errorString();
        return false;
    }

    static const QRegularExpression listening(uR"(xserver listening on display (:\d+))"_s);
    const QDeadlineTimer deadline(10000);
    const QString socketPath = runtimeDir_.filePath(socket_);
    while (!deadline.hasExpired()) {
        if (weston_.state() == QProcess::NotRunning) {
            // What it wrote last is why.
            error = u"weston ended at once; its log ends:\n"_s + tail(log());
            return false;
        }
        weston_.waitForReadyRead(50);
        if (withXwayland && xDisplay_.isEmpty()) {
            const QRegularExpressionMatch match = listening.match(log());
            if (match.hasMatch())
                xDisplay_ = match.captured(1);
        }
        if (QFileInfo::exists(socketPath) && (!withXwayland || !xDisplay_.isEmpty()))
            return true;
    }
    error = u"weston's socket does not come up; its log ends:\n"_s + tail(log());
    return false;
}

QProcessEnvironment HeadlessWeston::clientEnvironment() const
{
    QProcessEnvironment environment = weston_.processEnvironment();
    environment.insert(u"WAYLAND_DISPLAY"_s, socket_);
    if (!xDisplay_.isEmpty())
        environment.insert(u"DISPLAY"_s, xDisplay_);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    return environment;
}

QList<SceneView> HeadlessWeston::sceneGraph() const
{
    QProcess debug;
    debug.setProcessEnvironment(clientEnvironment());
    debug.start(u"weston-debug"_s, {u"scene-graph"_s});
    if (!debug.waitForFinished(3000)) {
        debug.kill();
        debug.waitForFinished(1000);
        return {};
    }
    return parseSceneGraph(QString::fromUtf8(debug.readAllStandardOutput()));
}

QString HeadlessWeston::log()
{
    log_ += QString::fromLocal8Bit(weston_.readAll());
    return log_;
}
