// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

namespace look {

enum class Alignment {
    Left = 0,
    Center = 2,
};

constexpr Qt::Alignment horizontalAlignment(Alignment alignment)
{
    return alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace look
