// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/accessibleevents.h"

#include <QAccessible>
#include <QWidget>

#include <utility>

namespace textbox {
namespace {

// The most of an edit's text an event repeats.
constexpr qsizetype eventTextLimit = 4096;

// Holds a valid function at all times, since setAccessibleEventSink() puts the default in place of
// null; send() therefore calls it unchecked.
AccessibleEventSink eventSink = &QAccessible::updateAccessibility;

void send(QAccessibleEvent& event)
{
    // The event lives on the caller's stack, so a sink must not keep the pointer after it returns.
    eventSink(&event);
}

} // namespace

AccessibleEventSink setAccessibleEventSink(AccessibleEventSink sink)
{
    return std::exchange(eventSink, sink ? sink : &QAccessible::updateAccessibility);
}

void notifyTextEdit(QWidget& box, qsizetype position, const QString& removed,
                    const QString& inserted)
{
    const int at = int(position);
    // Tested first, so a long edit goes out as an update even when one side is empty: removing
    // 5000 units reports the first 4096 as removed and nothing inserted. When both sides are
    // empty, no event is sent.
    if (removed.size() > eventTextLimit || inserted.size() > eventTextLimit) {
        QAccessibleTextUpdateEvent event(&box, at, removed.left(eventTextLimit),
                                         inserted.left(eventTextLimit));
        send(event);
    } else if (!removed.isEmpty() && !inserted.isEmpty()) {
        QAccessibleTextUpdateEvent event(&box, at, removed, inserted);
        send(event);
    } else if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(&box, at, removed);
        send(event);
    } else if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(&box, at, inserted);
        send(event);
    }
}

void notifyCaret(QWidget& box, qsizetype caret)
{
    QAccessibleTextCursorEvent event(&box, int(caret));
    send(event);
}

void notifySelection(QWidget& box, qsizetype start, qsizetype end, qsizetype caret)
{
    QAccessibleTextSelectionEvent event(&box, int(start), int(end));
    // The constructor takes the selection's end as the cursor, which is wrong when the caret
    // stands at its start.
    event.setCursorPosition(int(caret));
    send(event);
}

} // namespace textbox
