// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// openbox on the test's X server for as long as the object lives, with its own defaults and
// nothing of a desktop's configuration. When it goes, the server is left as if no window
// manager had ever run, for Qt and for the next test.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class XClient;

class Openbox {
public:
    explicit Openbox(XClient& x);
    ~Openbox();
    Q_DISABLE_COPY_MOVE(Openbox)

    static bool installed();

    // Starts it and waits until it manages the screen; false with `error` saying why not.
    bool start(QString& error);

private:
    XClient& x_;
    QTemporaryDir config_;
    QProcess process_;
};
