// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "scenegraph.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A weston of its own, headless and drawing in memory, with its debug protocol on so that the
// scene graph can be read; with Xwayland too when asked. It has no input devices.
class HeadlessWeston {
public:
    static constexpr int width = 1280;
    static constexpr int height = 800;

    HeadlessWeston();
    ~HeadlessWeston();
    Q_DISABLE_COPY_MOVE(HeadlessWeston)

    // Whether weston, its debug client and (for Xwayland) the X server are installed.
    static bool installed();
    static bool xwaylandInstalled();

    // Starts it and waits for its socket (and, with Xwayland, its X display); false with
    // `error` saying why when it does not come up.
    bool start(bool withXwayland, QString& error);

    // The environment a client of this compositor runs in: its runtime folder and socket,
    // DISPLAY for its Xwayland or none, and no QT_QPA_PLATFORM.
    QProcessEnvironment clientEnvironment() const;

    QList<SceneView> sceneGraph() const;
    // What weston has written so far.
    QString log();

private:
    QTemporaryDir runtimeDir_;
    QProcess weston_;
    QString socket_ = QStringLiteral("diction-test");
    QString xDisplay_;
    QString log_;
};
