// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain message dialog and the system beep.
#include "Dialogs.h"

#include "Application.h"

#include <QApplication>
#include <QMessageBox>

#include <canberra.h>

void ShowMessage(const std::string& Text)
{
    QMessageBox Box(QMessageBox::NoIcon, QString::fromStdString(Application->Title()), QString::fromStdString(Text),
                    QMessageBox::Ok);
    Box.exec();
}

namespace {

// One connection to the sound service for the whole run, made at the first beep.
class TSoundContext {
public:
    TSoundContext()
    {
        if (ca_context_create(&FContext) != CA_SUCCESS)
            FContext = nullptr;
    }
    ~TSoundContext()
    {
        if (FContext)
            ca_context_destroy(FContext);
    }
    bool PlayBell()
    {
        return FContext && ca_context_play(FContext, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                                           "Зюмбрик", nullptr) == CA_SUCCESS;
    }

private:
    ca_context* FContext = nullptr;
};

} // namespace

void MessageBeep(uint32_t)
{
    static TSoundContext Sound;
    if (!Sound.PlayBell())
        QApplication::beep();
}
