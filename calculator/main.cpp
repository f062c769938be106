#include "vcl/application.h"
#include "calculator/form1.h"

int main(int argc, char *argv[])
{
    TApplication App(argc, argv);
    App.Initialize();
    App.CreateForm(Form1);
    return App.Run();
}
