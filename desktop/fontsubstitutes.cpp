// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>

#include <array>

namespace desktop {
namespace {

struct Substitute {
    const char* face;
    std::array<const char*, 4> candidates; // metric-compatible first
};

// Liberation Sans has Arial's metrics; DejaVu Sans is wider and heavier, which suits the
// black face best of what a free desktop is sure to have. Windows' own MS Sans Serif is a
// bitmap face in the system's code page alone, without Cyrillic outside Cyrillic systems;
// Microsoft Sans Serif, the same design in outline with Cyrillic, is on every Windows.
constexpr std::array substitutes = {
    Substitute{"MS Sans Serif",
               {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"}},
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

QStringList installFontSubstitutes()
{
    QStringList unmapped;
    for (const Substitute& substitute : substitutes) {
        const QString face = QString::fromLatin1(substitute.face);
        if (hasCyrillic(face))
            continue;
        bool mapped = false;
        for (const char* candidate : substitute.candidates) {
            if (!candidate)
                break; // a shorter list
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

} // namespace desktop
