// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Puts a stand-in for the system's opener on PATH that appends its arguments, one a line, to a
// file: a script "xdg-open", or on Windows the program "explorer.exe" (fakeexplorer.cpp), which
// also notes the window state it was started with. Or, with `present` false, a PATH with no
// opener.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

class FakeOpener {
public:
    explicit FakeOpener(bool present = true);
    ~FakeOpener();
    Q_DISABLE_COPY_MOVE(FakeOpener)

    // The program that the launcher starts for "explorer", as its messages name it.
    static QString program();

    // The arguments recorded so far, waiting up to a few seconds for `expected` of them.
    QStringList launches(int expected) const;
    // On Windows, the show command of each launch so far (SW_SHOWMINIMIZED and so on), waiting
    // up to a few seconds for `expected` of them.
    QList<int> shows(int expected) const;

private:
    QStringList lines(const QString& name, int expected) const;

    QTemporaryDir dir_;
    QByteArray savedPath_;
};
