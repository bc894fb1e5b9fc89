// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Types text into a widget one character at a time, as a keyboard with any layout would;
// QTest's own helpers take Latin-1 only.
#include <QString>

class QWidget;

void typeText(QWidget* widget, const QString& text);
