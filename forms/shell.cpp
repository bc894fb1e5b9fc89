// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/shell.h"

#include "forms/error.h"

#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace forms {
namespace {

QString systemProgram(const QString& program)
{
#ifdef Q_OS_WIN
    return program;
#else
    if (program.compare(QLatin1String("explorer"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("xdg-open");
    return program;
#endif
}

} // namespace

qint64 Shell(const QString& commandLine)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        throw Error(QStringLiteral("Не задана программа для запуска."));
    const QString program = systemProgram(arguments.takeFirst());
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        throw Error(
            QStringLiteral("Не удаётся запустить «%1»: программа не найдена.").arg(program));

    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        throw Error(
            QStringLiteral("Не удаётся запустить «%1»: %2").arg(program, process.errorString()));
    return pid;
}

} // namespace forms
