// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "form.h"

#include "form_window.h"

// The form's name stays the description's: Windows knows the window by its handle.
TForm::TForm(const char*) : FormWindow(std::make_unique<TFormWindow>())
{
}

TForm::~TForm() = default;

void TForm::SetUpControls(const TFormDescription& description)
{
    FormWindow->SetUp(description);
}
