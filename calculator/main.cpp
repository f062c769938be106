#include "vcl/application.h"
#include "calculator/form1.h"

int main(int argc, char *argv[])
{
    TApplication App(argc, argv);
    App.Initialize();
    App.SetDesktopFileName("org.risistor.Calculator");
    // A small and a large size, which window managers scale from; the installed icon theme has
    // the rest.
    App.SetIcon({":/icons/org.risistor.Calculator-16.png", ":/icons/org.risistor.Calculator-48.png"});
    App.CreateForm(Form1);
    return App.Run();
}
