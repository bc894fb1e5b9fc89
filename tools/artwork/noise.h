// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// Procedural texture: hashes of lattice points, value noise and its fractal sum, and a cellular
// pattern. Functions of position only, so a picture drawn at any density shows the same texture.
namespace artwork {

std::uint32_t hash3(int x, int y, std::uint32_t seed);

// hash3 as a value in [0, 1).
double hashUnit(int x, int y, std::uint32_t seed);

// Value noise in [0, 1] with a lattice spacing of one unit.
double noise(double x, double y, std::uint32_t seed);

// Fractal noise in about [0, 1]: octaves of value noise, each twice as fine and half as strong.
double fbm(double x, double y, std::uint32_t seed, int octaves = 4);

// Distance to the nearest cell border of a jittered-grid Voronoi pattern with the given cell size:
// polygonal outlines such as those of lung lobules.
double cellBorder(double x, double y, double size, std::uint32_t seed);

} // namespace artwork
