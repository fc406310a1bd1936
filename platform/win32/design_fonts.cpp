// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "design_fonts.h"

#include "utf16.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The faces the window is designed in, and the program's own that stand in where the system lacks
// them, from its resources: Wine's metric-compatible Tahoma, drawn at its natural widths, and the
// underscore of DejaVu Sans Bold, renamed, which lays the fraction bars where Arial Black's lie.
struct TStandIn {
    std::string_view Family;
    const wchar_t* Resource;
    std::string_view OwnFamily;
};
constexpr TStandIn StandIns[] = {
    {DESIGN_FACE, L"TAHOMA", DESIGN_FACE},
    {DESIGN_FRACTION_BAR_FACE, L"FRACTION_BARS", OWN_FRACTION_BAR_FACE},
};

bool IsInstalled(const std::wstring& family)
{
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    family.copy(query.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &query,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// A face from the program's resources, for this process alone.
bool Load(const wchar_t* resource)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(program, resource, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    const HGLOBAL data = found ? LoadResource(program, found) : nullptr;
    DWORD faces = 0;
    return data && AddFontMemResourceEx(LockResource(data), SizeofResource(program, found), nullptr, &faces);
}

// The family to ask Windows for: the designed one where the system has it, else its stand-in.
// Decided once, at the first face made.
std::wstring FamilyToUse(std::string_view family)
{
    static const auto standInUsed = [] {
        std::array<bool, std::size(StandIns)> used{};
        for (std::size_t index = 0; index < used.size(); ++index)
            used[index] = !IsInstalled(Utf16(StandIns[index].Family)) && Load(StandIns[index].Resource);
        return used;
    }();
    for (std::size_t index = 0; index < std::size(StandIns); ++index) {
        if (StandIns[index].Family == family && standInUsed[index])
            return Utf16(StandIns[index].OwnFamily);
    }
    return Utf16(family);
}

} // namespace

TDesignFonts::~TDesignFonts()
{
    Release();
}

TDesignFonts::TDesignFonts(const TFormDescription& form, UINT dpi)
{
    for (const TFontDescription& font : form.Fonts) {
        LOGFONTW face{};
        // Its height in the designed pixels, scaled as the places are.
        face.lfHeight = -MulDiv(font.PixelSize, static_cast<int>(dpi), static_cast<int>(form.Dpi));
        face.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
        face.lfCharSet = DEFAULT_CHARSET;
        face.lfQuality = DEFAULT_QUALITY;
        FamilyToUse(font.Family).copy(face.lfFaceName, LF_FACESIZE - 1);
        Fonts.push_back(CreateFontIndirectW(&face));
    }
}

TDesignFonts& TDesignFonts::operator=(TDesignFonts&& other) noexcept
{
    Release();
    Fonts = std::move(other.Fonts);
    other.Fonts.clear();
    return *this;
}

void TDesignFonts::Release()
{
    for (HFONT font : Fonts)
        DeleteObject(font);
    Fonts.clear();
}
