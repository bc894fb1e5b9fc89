// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/fonts.h"

#include <QFontDatabase>
#include <QList>

#include <array>

namespace forms {
namespace {

struct Substitute {
    const char* face;
    std::array<const char*, 3> candidates; // metric-compatible first
};

// Liberation Sans has Arial's metrics; DejaVu Sans is wider and heavier, which suits the
// black face best of what a free desktop is sure to have.
constexpr std::array substitutes = {
    Substitute{"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    Substitute{"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    Substitute{"Arial Black", {"DejaVu Sans", "Liberation Sans", "Arimo"}},
};

// The font database knows a face by its installed name only, and has no writing systems for any
// other. hasFamily would first have fontconfig resolve the name as an alias: a match per name,
// and at start-up.
bool hasCyrillic(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

} // namespace

QFont makeFont(const QString& face, qreal points, FontStyle style)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(style.bold);
    // Arial Black is black at every weight; whatever face stands in for it is asked for its
    // heaviest.
    if (face == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    font.setUnderline(style.underline);
    return font;
}

QFont makeFixedTextFont(const QString& face, qreal points, FontStyle style)
{
    QFont font = makeFont(face, points, style);
    font.setStyleStrategy(QFont::NoFontMerging);
    // Named by its stand-in where the machine lacks the face: asked for a face it does not
    // have, Qt first has fontconfig sort every font into a fallback list for that name, and
    // only then tries the stand-in. Either way the stand-in is what draws.
    font.setFamily(QFont::substitute(face));
    return font;
}

QStringList installFontSubstitutes()
{
    QStringList unmapped;
    for (const Substitute& substitute : substitutes) {
        const QString face = QString::fromLatin1(substitute.face);
        if (hasCyrillic(face))
            continue;
        bool mapped = false;
        for (const char* candidate : substitute.candidates) {
            const QString family = QString::fromLatin1(candidate);
            if (hasCyrillic(family)) {
                QFont::insertSubstitution(face, family);
                mapped = true;
                break;
            }
        }
        if (!mapped)
            unmapped.append(face);
    }
    return unmapped;
}

} // namespace forms
