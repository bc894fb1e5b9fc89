// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "look/fonts.h"

namespace look {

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

} // namespace look
