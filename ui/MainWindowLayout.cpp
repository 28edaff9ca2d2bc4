// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: the menu, the three captions above the field, the field and the apple picture.
#include "Layouts.h"

#include "platform/VirtualKeys.h"

#include <array>

namespace {

using enum TControlKind;

// The captions are hidden until a game shows them; the apple picture is never shown.
constexpr std::array MainControls{
    // clang-format off
    TControlLayout{.Kind = Menu,     .Name = "miGame",     .Caption = "Игра"},
    TControlLayout{.Kind = MenuItem, .Name = "miGnew",     .Caption = "Новая",      .Menu = "miGame", .ShortCut = {VK_F2}},
    TControlLayout{.Kind = MenuItem, .Name = "miGstop",    .Caption = "Прекратить", .Enabled = false, .Menu = "miGame", .ShortCut = {VK_F4}},
    TControlLayout{.Kind = MenuItem, .Name = "miGpause",   .Caption = "Пауза",      .Enabled = false, .Menu = "miGame", .ShortCut = {VK_F3}},
    TControlLayout{.Kind = MenuSeparator, .Name = "miDiv1", .Menu = "miGame"},
    TControlLayout{.Kind = MenuItem, .Name = "miGconf",    .Caption = "Настроить",  .Menu = "miGame", .ShortCut = {VK_F9}},
    TControlLayout{.Kind = MenuItem, .Name = "miGexit",    .Caption = "Выход",      .Menu = "miGame", .ShortCut = {'X', ssCtrl}},
    TControlLayout{.Kind = Menu,     .Name = "miQuestion", .Caption = "?"},
    TControlLayout{.Kind = MenuItem, .Name = "miQplay",    .Caption = "Как играть?",    .Menu = "miQuestion", .ShortCut = {VK_F1}},
    TControlLayout{.Kind = MenuItem, .Name = "miQconf",    .Caption = "Как настроить?", .Menu = "miQuestion"},
    TControlLayout{.Kind = MenuItem, .Name = "miQother",   .Caption = "Другие игры",    .Menu = "miQuestion"},
    TControlLayout{.Kind = MenuItem, .Name = "miQabout",   .Caption = "О...",           .Menu = "miQuestion"},
    TControlLayout{.Kind = PaintBox, .Name = "pbGfld",  .Bounds = {8, 24, 8 + PaintBoxWidth, 24 + PaintBoxHeight}},
    TControlLayout{.Kind = Label,    .Name = "lbPause", .Bounds = {8, 0, 191, 16},   .Caption = "Пауза. F3 для продолжения.", .Visible = false},
    TControlLayout{.Kind = Label,    .Name = "Label1",  .Bounds = {248, 0, 283, 16}, .Caption = "Счёт:", .Visible = false},
    TControlLayout{.Kind = Label,    .Name = "lbScore", .Bounds = {304, 0, 307, 16}, .Visible = false},
    TControlLayout{.Kind = Image,    .Name = "ImApple", .Bounds = {8, 24, 69, 85},   .Visible = false, .Picture = "apple.bmp"},
    // clang-format on
};

} // namespace

// TMForm's constructor passes this to CreateForm and then looks its controls up by name and type,
// so renaming one or changing its kind here needs the same change there. The starting states agree
// with ShowGameInProgress(false): stop and pause disabled, settings enabled, score labels hidden.
// ImApple stays hidden because it only supplies the picture that TApple::Draw stretches onto the
// field. The client size is fixed while the field follows PaintBoxWidth and PaintBoxHeight:
// starting at (8, 24), a field wider than 647 - 8 = 639 or taller than 388 - 24 = 364 would run
// past the client area.
const TFormLayout MainWindowLayout{
    .Name = "MForm",
    .Caption = "З ю м б р и к",
    .Left = 58,
    .Top = 45,
    .ClientWidth = 647,
    .ClientHeight = 388,
    .BorderStyle = TBorderStyle::Single,
    .Controls = MainControls,
};
