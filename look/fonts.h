// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

namespace look {

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// A font as the windows name it: a face, a size in points, bold or underlined.
QFont makeFont(const QString& face, qreal points, FontStyle style = {});

// The same for a control that shows only what the program gives it (a label): the face alone,
// without the fallback faces that a character it lacks would be looked up in. That spares
// loading the fallback lists, which is much of a window's first paint; a test proves the faces
// cover every such text. Never for a control that shows what a user types or pastes.
QFont makeFixedTextFont(const QString& face, qreal points, FontStyle style = {});

} // namespace look
