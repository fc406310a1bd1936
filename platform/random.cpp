// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

} // namespace

void Randomize()
{
    // Two seedings within one tick of the clock must still start different sequences (a browser's
    // clock moves in whole milliseconds): a reading no later than the last one counts on from it.
    static std::chrono::system_clock::rep lastReading = 0;
    auto reading = std::chrono::system_clock::now().time_since_epoch().count();
    if (reading <= lastReading)
        reading = lastReading + 1;
    lastReading = reading;
    SetRandomSeed(static_cast<std::uint32_t>(reading));
}

void SetRandomSeed(std::uint32_t seed)
{
    Generator().seed(seed);
}

std::int32_t Random(std::int32_t range)
{
    if (range <= 0)
        return 0;
    return std::uniform_int_distribution<std::int32_t>(0, range - 1)(Generator());
}
