// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's layout: three numbers with their captions, and three buttons.
#include "Layouts.h"

#include "world/Settings.h"

#include <array>

namespace {

using enum TControlKind;

// Each row starts 32 pixels below the last, at 0, 32 and 64, with its label 8 lower to sit level
// with the number. The Value entries hold only until FormShow loads the stored settings.
// SpeedRange.Max must not pass 40: CountdownFor multiplies an unsigned 40 - Speed, so 41 would
// wrap to a count of over four billion.
constexpr std::array SettingsControls{
    // clang-format off
    TControlLayout{.Kind = Button,   .Name = "btOk",      .Bounds = {160, 0, 241, 25},  .Caption = "Так точно"},
    TControlLayout{.Kind = Button,   .Name = "btCancel",  .Bounds = {160, 32, 241, 57}, .Caption = "Отмена"},
    TControlLayout{.Kind = Button,   .Name = "btDefault", .Bounds = {160, 64, 243, 89}, .Caption = "Исходные"},
    TControlLayout{.Kind = Label,    .Name = "lbSpeed",   .Bounds = {8, 8, 75, 24},     .Caption = "Скорость:"},
    TControlLayout{.Kind = Label,    .Name = "lbLen",     .Bounds = {24, 40, 70, 56},   .Caption = "Длина:"},
    TControlLayout{.Kind = Label,    .Name = "lbWdt",     .Bounds = {16, 72, 80, 88},   .Caption = "Толщина:"},
    TControlLayout{.Kind = SpinEdit, .Name = "seSpeed",   .Bounds = {88, 0, 153, 26},  .MinValue = SpeedRange.Min, .MaxValue = SpeedRange.Max, .Increment = 1, .Value = SpeedRange.Default},
    TControlLayout{.Kind = SpinEdit, .Name = "seLen",     .Bounds = {88, 32, 153, 58}, .MinValue = LenRange.Min,   .MaxValue = LenRange.Max,   .Increment = 1, .Value = LenRange.Default},
    TControlLayout{.Kind = SpinEdit, .Name = "seWdt",     .Bounds = {88, 64, 153, 90}, .MinValue = WdtRange.Min,   .MaxValue = WdtRange.Max,   .Increment = 2, .Value = WdtRange.Default},
    // clang-format on
};

} // namespace

// The client area just encloses the controls: the lowest fields end at 90 of 94 and the widest
// button at 243 of 249, so a fourth row, starting at 96, needs a larger ClientHeight.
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
