// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Where exercises get their random numbers from. The program draws from the runtime's
// program-wide generator; tests put a scripted source in its place.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    virtual void Randomize() = 0;
    // An integer from 0 to range - 1.
    virtual std::int32_t Random(std::int32_t range) = 0;
};

// The runtime's program-wide generator.
TRandomSource& ProgramRandomSource();
