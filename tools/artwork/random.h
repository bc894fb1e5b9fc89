// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace artwork {

// Deterministic randomness. The std distributions are implementation-defined, so a hand-made
// generator keeps the pictures identical across standard libraries.
//
// Values are drawn one per statement: the order in which function arguments are evaluated
// differs between compilers, and with it the pictures would.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t next();
    double uniform(double lo = 0.0, double hi = 1.0);
    // Sum of uniforms: a bell-shaped value in [-1, 1] without transcendental functions.
    double bell();

private:
    std::uint64_t state_;
};

} // namespace artwork
