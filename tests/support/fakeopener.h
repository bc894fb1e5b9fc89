// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Puts a stand-in for the system's opener on PATH: an executable "xdg-open" that appends its
// arguments, one a line, to a file. Or, with `present` false, a PATH with no opener.
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class FakeOpener {
public:
    explicit FakeOpener(bool present = true);
    ~FakeOpener();
    Q_DISABLE_COPY_MOVE(FakeOpener)

    // The arguments recorded so far, waiting up to a few seconds for `expected` of them.
    QStringList launches(int expected) const;

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};
