// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "random_source.h"

#include "random.h"

namespace {

class TRuntimeRandomSource final : public TRandomSource {
public:
    void Randomize() override { ::Randomize(); }
    std::int32_t Random(std::int32_t range) override { return ::Random(range); }
};

} // namespace

TRandomSource& ProgramRandomSource()
{
    static TRuntimeRandomSource source;
    return source;
}
