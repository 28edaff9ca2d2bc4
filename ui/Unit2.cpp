// The settings dialog.
#include "Unit2.h"

TfmConf* fmConf = nullptr;

TfmConf::TfmConf(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Настройки");
}

int TfmConf::ShowModal()
{
    // Runs a nested event loop until the dialog closes, then returns its result code.
    return exec();
}
