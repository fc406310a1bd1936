// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the entry conversion and to the answer check, and stops at the first
// entry that the conversion reads differently from an independent reference or a check that
// breaks a rule of the score.
//
// Input: three bytes that draw the exercise, one byte that says how often the answer is checked,
// then the numerator text and the denominator text separated by the first newline.

#include "conversions.h"
#include "practice_round.h"

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void Require(bool rule)
{
    if (!rule)
        std::abort();
}

// The conversion rules read with std::from_chars, a different road than the program's own.
std::optional<std::int32_t> ReferenceStrToInt(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            base = 16;
            text.remove_prefix(prefix.size());
            break;
        }
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (base == 16) {
        if (magnitude > 0xFFFF'FFFFu)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return std::bit_cast<std::int32_t>(negative ? ~bits + 1u : bits);
    }
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

class ByteDraws final : public TRandomSource {
public:
    explicit ByteDraws(const std::uint8_t* bytes) : Bytes(bytes) {}
    void Randomize() override {}
    std::int32_t Random(std::int32_t range) override { return Bytes[Next++] % range; }

private:
    const std::uint8_t* Bytes;
    int Next = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    ByteDraws draws(data);
    const int checks = data[3] % 16;
    const std::string_view texts(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::size_t newline = texts.find('\n');
    const std::string_view numeratorText = texts.substr(0, newline);
    const std::string_view denominatorText =
        newline == std::string_view::npos ? std::string_view() : texts.substr(newline + 1);

    const auto numerator = StrToInt(numeratorText);
    const auto denominator = StrToInt(denominatorText);
    Require(numerator == ReferenceStrToInt(numeratorText));
    Require(denominator == ReferenceStrToInt(denominatorText));

    TPracticeRound round(draws);
    round.NewExercise();
    const TExercise exercise = round.Exercise();
    Require(exercise.Whole >= 1 && exercise.Whole <= 10);
    Require(exercise.Numerator >= 1 && exercise.Numerator < exercise.Denominator && exercise.Denominator <= 13);
    const TFraction expected = ImproperFraction(exercise);

    for (int i = 0; i < checks; ++i) {
        const int points = round.Points();
        const int attempts = round.Attempts();
        const TFraction answer = round.Answer();
        const TCheckOutcome outcome = round.CheckAnswer(numeratorText, denominatorText);

        Require(round.Solution().Numerator == expected.Numerator);
        Require(round.Solution().Denominator == expected.Denominator);
        Require(round.Points() >= 0 && round.Points() <= GoalPoints);
        if (!numerator || !denominator) {
            Require(outcome == TCheckOutcome::coNotNumbers);
            Require(round.Points() == points && round.Attempts() == attempts);
            Require(round.Answer().Numerator == (numerator ? *numerator : answer.Numerator));
            Require(round.Answer().Denominator == answer.Denominator);
            continue;
        }
        const bool equal = *denominator != 0
            && static_cast<__int128>(*numerator) * expected.Denominator
                   == static_cast<__int128>(*denominator) * expected.Numerator;
        Require(round.Attempts() == attempts + 1);
        if (equal) {
            Require(round.Points() == std::min(points + 1, GoalPoints));
            Require(outcome == (round.Points() == GoalPoints ? TCheckOutcome::coGoalReached
                                                              : TCheckOutcome::coCorrect));
        } else {
            Require(outcome == TCheckOutcome::coWrong);
            Require(round.Points() == std::max(points - 1, 0));
        }
    }
    return 0;
}
