// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "form_table.h"

#include <windows.h>

#include <vector>

// A form's faces at one resolution: each as many pixels high as on the designed screen, scaled as
// the form's places are, so that each text keeps to its control. Where the system lacks a designed
// face (Tahoma, Arial Black), the program's own stands in, carried in its resources.
class TDesignFonts {
public:
    TDesignFonts() = default;
    // The faces for DPI dots to the inch.
    TDesignFonts(const TFormDescription& form, UINT dpi);
    TDesignFonts(const TDesignFonts&) = delete;
    // Takes the other's faces and deletes its own: a control must hold none of them by then.
    TDesignFonts& operator=(TDesignFonts&& other) noexcept;
    ~TDesignFonts();

    HFONT operator[](int index) const { return Fonts.at(static_cast<std::size_t>(index)); }

private:
    void Release();

    std::vector<HFONT> Fonts;
};
