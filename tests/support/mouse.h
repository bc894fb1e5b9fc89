// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// A double click as the window system delivers one: press, release, press, release, of which
// Qt makes the second press a double click. QTest's widget variant sends the double click
// alone.
#include <QPoint>
#include <Qt>

class QWidget;

void doubleClick(QWidget* widget, Qt::MouseButton button, QPoint at = {});
