// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Names each row of a parameterised table after its Name field.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.Name); };

