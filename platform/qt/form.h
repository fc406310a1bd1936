// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A window built from its form description: a widget whose children are the form's controls,
// each with the name the form gives it.
class TForm : public QWidget {
protected:
    // name: the form's name in its description ("Form1").
    explicit TForm(const char* name);
};
