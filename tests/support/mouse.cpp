// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/mouse.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void doubleClick(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    if (at.isNull())
        at = widget->rect().center();
    QWidget* window = widget->window();
    QTest::mouseDClick(window->windowHandle(), button, {}, widget->mapTo(window, at));
}
