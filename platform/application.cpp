#include "application.h"

TApplication Application;

void TApplication::Initialize(const char* programName)
{
    Arguments[0] = const_cast<char*>(programName);
    Connection = std::make_unique<QApplication>(ArgumentCount, Arguments);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRUCHTRAINER_ID));
}

int TApplication::Run()
{
    if (!Forms.empty())
        Forms.front()->show();
    const int exitCode = QApplication::exec();
    Forms.clear();
    Connection.reset();
    return exitCode;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}
