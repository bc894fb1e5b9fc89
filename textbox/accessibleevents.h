// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QAccessibleEvent;
class QString;
class QWidget;

namespace textbox {

// What a text box tells screen readers once an edit is done. An edit too long to repeat is
// told as an update of its first stretch; a screen reader reads the rest through the text
// interface.
void notifyTextEdit(QWidget& box, qsizetype position, const QString& removed,
                    const QString& inserted);
void notifyCaret(QWidget& box, qsizetype caret);
void notifySelection(QWidget& box, qsizetype start, qsizetype end, qsizetype caret);

// Where those events go: to QAccessible::updateAccessibility, which passes them on only while a
// screen reader listens; a test puts its own sink in place. Returns the sink it replaces.
using AccessibleEventSink = void (*)(QAccessibleEvent* event);
AccessibleEventSink setAccessibleEventSink(AccessibleEventSink sink);

} // namespace textbox
