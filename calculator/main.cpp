#include "vcl/application.h"
#include "calculator/form1.h"

int main(int argc, char *argv[])
{
    TApplication App(argc, argv);
    App.Initialize();
    App.SetDesktopFileName("org.risistor.Calculator");
    App.SetIcon({":/icons/org.risistor.Calculator-16.png", ":/icons/org.risistor.Calculator-32.png",
                 ":/icons/org.risistor.Calculator-48.png", ":/icons/org.risistor.Calculator-64.png",
                 ":/icons/org.risistor.Calculator-128.png", ":/icons/org.risistor.Calculator-256.png"});
    App.CreateForm(Form1);
    return App.Run();
}
