// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "control_kinds.h"

#include <span>

// A form's description as Windows' own controls are built from it (build-tools/write_form_table.py
// writes it from the form, build-tools/write_control_kinds.py the kinds of control from their
// table). Places, sizes and faces are in the pixels of the designed screen; texts are UTF-8.

struct TFontDescription {
    const char* Family;
    int PixelSize; // its height
    bool Bold;
};

struct TControlDescription {
    const char* Name;
    TControlKind Kind;
    int Left;
    int Top;
    int Width;
    int Height;
    const char* Text;
    int Font; // in the form's fonts; the first is the form's own
    DWORD Style; // what its properties add to its kind's: a tab stop, a read-only field, ...
    const char* AccessibleName; // empty: the control's own, a button's caption or a label's text
    const char* AccessibleDescription;
    int Minimum;
    int Maximum;
    int Value;
};

struct TFormDescription {
    const char* Title;
    unsigned Dpi; // of the designed screen
    int Width; // of the client area
    int Height;
    std::span<const TFontDescription> Fonts;
    // In the order they stack in, the first on top, which is Windows' tab order.
    std::span<const TControlDescription> Controls;
};
