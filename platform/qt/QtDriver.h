// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver on Qt 6 Widgets. Supports: X11 and Wayland (the compositor places the windows there, and a
// modal dialog is announced to GNOME's beyond what Qt says), X11's auto-repeat releases told from real ones,
// the shortcuts by a key's place, windows of fixed size, the desktop's event sound. Does not: scale the main
// window with the screen (the field keeps its exact pixels).
#pragma once

#include "platform/Driver.h"

#include <QObject>

#include <memory>

class QApplication;
class TFixedSize;
class TModalFront;
class TWaylandDesktop;

class TQtDriver : public TDriver {
public:
    TQtDriver(int& Argc, char** Argv);
    ~TQtDriver() override;
    TQtDriver(const TQtDriver&) = delete;
    TQtDriver& operator=(const TQtDriver&) = delete;

    std::string ProgramPath() const override;
    void HandlePending() override;
    // Qt's wait handles what it waited for as well.
    void WaitForEvent() override;
    void Wake() override;
    std::unique_ptr<TForm> CreateForm(const TFormLayout& Layout, TForm* Owner) override;
    bool Box(TBoxKind Kind, const std::string& Caption, const std::string& Text, TForm* Owner) override;
    std::vector<uint8_t> Resource(const std::string& Name) const override;
    void Beep(uint32_t Type) override;

private:
    class TDeactivationWatch;

    std::unique_ptr<QApplication> FApp;
    std::unique_ptr<TDeactivationWatch> FWatch;
    std::unique_ptr<TFixedSize> FFixedSize;
    // Before the filter that uses it.
    std::unique_ptr<TWaylandDesktop> FWayland;
    std::unique_ptr<TModalFront> FModalFront;
};
