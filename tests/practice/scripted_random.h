// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

// A random source that hands out the numbers a test lines up and records what was asked of it.
class ScriptedRandom final : public TRandomSource {
public:
    void Randomize() override { ++Seedings; }

    std::int32_t Random(std::int32_t range) override
    {
        Ranges.push_back(range);
        if (Script.empty()) {
            ADD_FAILURE() << "a draw beyond the script";
            return 0;
        }
        const std::int32_t value = Script.front();
        Script.pop_front();
        EXPECT_LT(value, range) << "the script holds a value the range cannot give";
        return value;
    }

    // Lines up the three draws that make the exercise whole numerator/denominator, the fraction
    // drawn as a = numerator and b = denominator - 1.
    void LineUp(std::int32_t whole, std::int32_t numerator, std::int32_t denominator)
    {
        Script.insert(Script.end(), {whole - 1, numerator - 1, denominator - 2});
    }

    std::deque<std::int32_t> Script;
    std::vector<std::int32_t> Ranges;
    int Seedings = 0;
};
