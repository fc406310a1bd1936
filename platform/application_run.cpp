#include "application.h"

int TApplication::Run()
{
    // An ordinary window at its own place and size, also where the platform would have it
    // fill the screen (in a browser).
    if (!Running->Forms.empty())
        Running->Forms.front()->showNormal();
    const int exitCode = QApplication::exec();
    delete Running;
    Running = nullptr;
    return exitCode;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}
