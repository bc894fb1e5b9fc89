// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/fakeopener.h"

#include <QFile>
#include <QTest>

FakeOpener::FakeOpener(bool present)
    : savedPath_(qgetenv("PATH"))
{
    if (present) {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write the stand-in opener");
        // Builtins only: nothing else is on this PATH.
        script.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"${0%/*}/launches\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(dir_.path()));
}

FakeOpener::~FakeOpener()
{
    qputenv("PATH", savedPath_);
}

QStringList FakeOpener::launches(int expected) const
{
    QStringList lines;
    // Too few after the wait is for the caller to report.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            QFile file(dir_.filePath(QStringLiteral("launches")));
            if (!file.open(QIODevice::ReadOnly))
                return false;
            lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
            return lines.size() >= expected;
        },
        5000));
    return lines;
}
