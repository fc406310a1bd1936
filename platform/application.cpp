#include "application.h"

TApplication Application;

void TApplication::Initialize(int& argc, char** argv)
{
    Running = new TRunning(argc, argv);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRUCHTRAINER_ID));
}
