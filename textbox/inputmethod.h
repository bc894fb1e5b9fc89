// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QVariant>

#include <optional>

class QInputMethodEvent;

namespace textbox {

class LineView;
class TextModel;

// What a text box and input methods tell each other: the edits and the composition their
// events bring, and what they are told of the text around the caret, a stretch of it only, so
// that a query costs the same at any length. The box owns the text and the view, and runs the
// edits its own one way.
class InputMethod {
public:
    InputMethod(TextModel& model, LineView& view);

    // Makes the edit an event brings: what it commits, in place of the selection or of the
    // stretch around the caret it names, then the selection it sets.
    void edit(const QInputMethodEvent& event);
    // Shows the event's composition at the caret, underlined where the input method gives it
    // no format of its own, or none once it is committed.
    void compose(const QInputMethodEvent& event);
    // Ends a composition, as clicking or leaving the box does; whether the view changed.
    bool commit();

    // The answer to a query about the text, the caret and where they show, or nothing for the
    // queries that are the box's own (its font, its hints). The view must be arranged for where
    // the caret and the anchor show.
    std::optional<QVariant> query(Qt::InputMethodQuery query, int caretWidth) const;

private:
    TextModel& model_;
    LineView& view_;
};

} // namespace textbox
