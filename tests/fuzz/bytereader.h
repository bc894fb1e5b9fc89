// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// Reads the fuzzer's input front to back. Past its end every read gives zero, so that any input
// decodes to something and a shorter input to a shorter run.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    bool atEnd() const { return position_ >= size_; }

    std::uint8_t byte() { return atEnd() ? 0 : data_[position_++]; }

    // Any UTF-16 unit: surrogates, NUL, controls and noncharacters included.
    char16_t unit()
    {
        const auto high = byte();
        const auto low = byte();
        return static_cast<char16_t>(high << 8 | low);
    }

    // A number from 0 to below `bound`, which is above 0: from two bytes, or four when the
    // bound is beyond what two give.
    std::size_t below(std::size_t bound)
    {
        std::size_t number = unit();
        if (bound > 0x10000)
            number = number << 16 | unit();
        return number % bound;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};
