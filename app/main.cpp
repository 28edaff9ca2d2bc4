// Program start: the settings, the application, the main window, the settings dialog, the message loop.
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include "world/Settings.h"

#include "platform/Application.h"

int main(int argc, char** argv)
{
    SetDefaultSettings();
    TApplication App(argc, argv);
    // Shown at once; its first activation creates the game.
    TMForm MainForm;
    MForm = &MainForm;
    MainForm.show();
    TfmConf Settings;
    fmConf = &Settings;
    App.Run();
    fmConf = nullptr;
    MForm = nullptr;
    return 0;
}
