#include "application.h"

int TApplication::Run()
{
    if (!Running->Forms.empty())
        Running->Forms.front()->show();
    const int exitCode = QApplication::exec();
    delete Running;
    Running = nullptr;
    return exitCode;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}
