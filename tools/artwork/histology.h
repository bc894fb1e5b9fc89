// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The building blocks of the stained sections: cell nuclei and fibrous stroma.
namespace artwork {

class StainField;

// A nucleus: dense, granular chromatin; `vesicular` nuclei are pale with a dark rim and a
// nucleolus, as in epithelioid and tumour cells.
void nucleus(StainField& field, double cx, double cy, double rx, double ry, double angle,
             double density, bool vesicular, std::uint32_t seed);

// Eosin density of loose fibrous connective tissue: wavy fibres with pale clefts between them.
double stromaEosin(double x, double y, std::uint32_t seed);

} // namespace artwork
