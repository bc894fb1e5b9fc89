#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace forms {

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// A font as the windows name it: a face, a size in points, bold or underlined.
QFont makeFont(const QString& face, qreal points, FontStyle style = {});

// Maps each face the windows name ("MS Sans Serif", "Arial", "Arial Black") to a free face
// with Cyrillic where the machine lacks it. Called once, before the first window is built.
// Returns the faces it could not map to one with Cyrillic.
QStringList installFontSubstitutes();

} // namespace forms
