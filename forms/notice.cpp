// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/notice.h"

#include <QMessageBox>
#include <QPointer>

#include <utility>
#include <vector>

namespace forms {
namespace {

// The warnings shown and not dismissed: no window owns them.
std::vector<QPointer<QMessageBox>> shown;

} // namespace

void showWarning(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    std::erase_if(shown, [](const QPointer<QMessageBox>& box) { return box.isNull(); });
    shown.emplace_back(box);
}

void closeWarnings()
{
    for (const QPointer<QMessageBox>& box : std::exchange(shown, {}))
        delete box.data();
}

} // namespace forms
