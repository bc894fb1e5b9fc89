// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/fakeopener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

FakeOpener::FakeOpener(bool present)
    : savedPath_(qgetenv("PATH"))
{
    if (present) {
#ifdef Q_OS_WIN
        // Built beside the tests, as Qt puts a Windows build's programs in one folder.
        const QString standIn =
            QCoreApplication::applicationDirPath() + QStringLiteral("/fake_explorer.exe");
        if (!QFile::copy(standIn, dir_.filePath(QStringLiteral("explorer.exe"))))
            qFatal("cannot copy the stand-in opener %s", qPrintable(standIn));
#else
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write the stand-in opener");
        // Builtins only: nothing else is on this PATH.
        script.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"${0%/*}/launches\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    }
    qputenv("PATH", QFile::encodeName(QDir::toNativeSeparators(dir_.path())));
}

FakeOpener::~FakeOpener()
{
    qputenv("PATH", savedPath_);
}

QString FakeOpener::program()
{
#ifdef Q_OS_WIN
    return QStringLiteral("explorer");
#else
    return QStringLiteral("xdg-open");
#endif
}

QStringList FakeOpener::lines(const QString& name, int expected) const
{
    QStringList lines;
    // Too few after the wait is for the caller to report.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            QFile file(dir_.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                return false;
            lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
            return lines.size() >= expected;
        },
        5000));
    return lines;
}

QStringList FakeOpener::launches(int expected) const
{
    return lines(QStringLiteral("launches"), expected);
}

QList<int> FakeOpener::shows(int expected) const
{
    QList<int> states;
    for (const QString& line : lines(QStringLiteral("shows"), expected))
        states << line.toInt();
    return states;
}
