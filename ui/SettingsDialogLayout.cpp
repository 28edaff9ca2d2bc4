// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's layout: three numbers with their captions, and three buttons.
#include "Layouts.h"

#include <array>

namespace {

using enum TControlKind;

constexpr std::array SettingsControls{
    // clang-format off
    TControlLayout{.Kind = Button,   .Name = "btOk",      .Bounds = {160, 0, 241, 25},  .Caption = "Так точно"},
    TControlLayout{.Kind = Button,   .Name = "btCancel",  .Bounds = {160, 32, 241, 57}, .Caption = "Отмена"},
    TControlLayout{.Kind = Button,   .Name = "btDefault", .Bounds = {160, 64, 243, 89}, .Caption = "Исходные"},
    TControlLayout{.Kind = Label,    .Name = "lbSpeed",   .Bounds = {8, 8, 75, 24},     .Caption = "Скорость:"},
    TControlLayout{.Kind = Label,    .Name = "lbLen",     .Bounds = {24, 40, 70, 56},   .Caption = "Длина:"},
    TControlLayout{.Kind = Label,    .Name = "lbWdt",     .Bounds = {16, 72, 80, 88},   .Caption = "Толщина:"},
    TControlLayout{.Kind = SpinEdit, .Name = "seSpeed",   .Bounds = {88, 0, 153, 26},  .MinValue = 1,  .MaxValue = 39,  .Increment = 1, .Value = 20},
    TControlLayout{.Kind = SpinEdit, .Name = "seLen",     .Bounds = {88, 32, 153, 58}, .MinValue = 10, .MaxValue = 100, .Increment = 1, .Value = 40},
    TControlLayout{.Kind = SpinEdit, .Name = "seWdt",     .Bounds = {88, 64, 153, 90}, .MinValue = 1,  .MaxValue = 15,  .Increment = 2, .Value = 7},
    // clang-format on
};

} // namespace

const TFormLayout SettingsDialogLayout{
    .Name = "fmConf",
    .Caption = "Настройки",
    .Left = 193,
    .Top = 148,
    .ClientWidth = 249,
    .ClientHeight = 94,
    .BorderStyle = TBorderStyle::Dialog,
    .Controls = SettingsControls,
};
