// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"
#include "tform1.h"

int main(int argc, char* argv[])
{
    Application.Initialize(argc, argv);
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    return Application.Run();
}
