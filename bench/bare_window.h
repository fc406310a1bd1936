// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A plain Qt window with the controls of Bruchtrainer's window (four labels, seven fields, five
// buttons and a progress bar) at their places, with their texts and requested fonts and the
// same client size, but without its form description, font set-up, logic or platform layer:
// what any Qt program of that look costs at start-up.
class BareWindow : public QWidget {
public:
    BareWindow();
};
