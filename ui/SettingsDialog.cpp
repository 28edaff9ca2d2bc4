// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog.
#include "SettingsDialog.h"

#include "Layouts.h"

TfmConf* fmConf = nullptr;

TfmConf::TfmConf(TForm& Owner)
    : FWindow(CreateForm(SettingsDialogLayout, &Owner)), btOk(&FWindow->Find<TButton>("btOk")),
      btCancel(&FWindow->Find<TButton>("btCancel")), btDefault(&FWindow->Find<TButton>("btDefault")),
      seSpeed(&FWindow->Find<TSpinEdit>("seSpeed")), seLen(&FWindow->Find<TSpinEdit>("seLen")),
      seWdt(&FWindow->Find<TSpinEdit>("seWdt"))
{
    TForm* Window = FWindow.get();
    Window->OnShow = [this, Window] { FormShow(Window); };
    btOk->OnClick = [this] { btOkClick(btOk); };
    btCancel->OnClick = [this] { btCancelClick(btCancel); };
    btDefault->OnClick = [this] { btDefaultClick(btDefault); };
    // Only the first opening; afterwards the dialog keeps the focus where the player left it.
    btOk->SetFocus();
}

void TfmConf::ShowModal()
{
    FWindow->ShowModal();
}

void TfmConf::FormShow(TForm*)
{
    seSpeed->SetValue(Speed);
    seLen->SetValue(Len);
    seWdt->SetValue(Wdt);
}

void TfmConf::btOkClick(TControl*)
{
    // A click need not take the focus from a field, so the field may not have been left yet;
    // leaving it is what brings its number into the range, and only numbers in range are stored.
    for (TSpinEdit* Field : {seSpeed, seLen, seWdt})
        Field->ApplyRange();
    Speed = uint16_t(seSpeed->Value());
    Len = uint16_t(seLen->Value());
    Wdt = uint16_t(seWdt->Value());
    FWindow->Close();
}

void TfmConf::btCancelClick(TControl*)
{
    FWindow->Close();
}

void TfmConf::btDefaultClick(TControl*)
{
    seSpeed->SetValue(DefaultSpeed);
    seLen->SetValue(DefaultLen);
    seWdt->SetValue(DefaultWdt);
}
