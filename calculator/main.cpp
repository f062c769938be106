#include "vcl/application.h"
#include "calculator/form1.h"

int main(int argc, char *argv[])
{
    TApplication App(argc, argv);
    App.Initialize();
    App.SetDesktopFileName("org.risistor.Calculator");
    // The sizes window managers show; larger ones come from the installed icon theme.
    App.SetIcon({":/icons/org.risistor.Calculator-16.png", ":/icons/org.risistor.Calculator-24.png",
                 ":/icons/org.risistor.Calculator-32.png", ":/icons/org.risistor.Calculator-48.png"});
    App.CreateForm(Form1);
    return App.Run();
}
