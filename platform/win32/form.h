// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

struct TFormDescription;
class TFormWindow;

// A window built from its form description: a top-level window of Windows' own controls, each
// under the name the form gives it.
class TForm {
public:
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    // Builds the form's controls; the Ui class written from the form calls it, as uic's does.
    void SetUpControls(const TFormDescription& description);

    TFormWindow& Window() const { return *FormWindow; }

protected:
    // name: the form's name in its description ("Form1").
    explicit TForm(const char* name);

private:
    std::unique_ptr<TFormWindow> FormWindow;
};
