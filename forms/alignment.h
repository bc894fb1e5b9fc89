#pragma once

#include <Qt>

namespace forms {

enum class Alignment {
    Left = 0,
    Right = 1,
    Center = 2,
};

constexpr Qt::Alignment horizontalAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace forms
