#include "application.h"
#include "tform1.h"

int main(int, char* argv[])
{
    Application.Initialize(argv[0]);
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    return Application.Run();
}
