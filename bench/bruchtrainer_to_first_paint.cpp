// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Bruchtrainer's own start-up, as in its program entry, ended after the first painted frame.
#include "application.h"
#include "first_paint_quit.h"
#include "tform1.h"

int main(int argc, char* argv[])
{
    Application.Initialize(argc, argv);
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    QuitAfterFirstPaint(*Form1);
    return Application.Run();
}
