// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The program-wide pseudo-random generator: one state shared by every draw.

// Seeds the generator from a clock reading, so that two runs draw different sequences, and so do
// two seedings however close together.
void Randomize();

// Seeds the generator with a given value, so that the draws that follow can be repeated.
void SetRandomSeed(std::uint32_t seed);

// An integer drawn uniformly from 0 to range - 1; 0 when range is not positive.
std::int32_t Random(std::int32_t range);
