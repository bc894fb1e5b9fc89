#pragma once

// Puts a stand-in for the system's opener on PATH: an executable "xdg-open" that appends its
// arguments, one a line, to a file. Or, with `present` false, a PATH with no opener.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FakeOpener {
public:
    explicit FakeOpener(bool present = true)
        : savedPath_(qgetenv("PATH"))
    {
        if (present) {
            QFile script(dir_.filePath(QStringLiteral("xdg-open")));
            script.open(QIODevice::WriteOnly);
            // Builtins only: nothing else is on this PATH.
            script.write(
                "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"${0%/*}/launches\"\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(dir_.path()));
    }

    ~FakeOpener() { qputenv("PATH", savedPath_); }

    // The arguments recorded so far, waiting up to a few seconds for `expected` of them.
    QStringList launches(int expected) const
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

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};
