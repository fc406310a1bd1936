// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

// A window built from its form description: on a page, the element the page's HTML has for the
// form, written from the same description at build time, with an element for each control under
// the control's name.
class TForm {
public:
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm() = default;

    // The form's name in its description ("Form1"), the id of its element.
    const char* Name() const { return FormName; }

protected:
    explicit TForm(const char* name) : FormName(name) {}

private:
    const char* FormName;
};
