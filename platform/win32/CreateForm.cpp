// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows built on Win32 from their layouts: the window, its menu bar and shortcuts, its controls.
#include "Form.h"

#include "Button.h"
#include "Fonts.h"
#include "Label.h"
#include "MenuItem.h"
#include "PaintBox.h"
#include "SpinEdit.h"
#include "Text.h"

namespace {

// Menu commands and controls are numbered from here; IDOK and IDCANCEL, which a dialog's Enter and Escape
// send, stand for nothing.
constexpr UINT FirstId = 100;

BYTE AcceleratorFlags(TShiftState Shift)
{
    // The key is a virtual-key code, not a character; Windows heeds the modifier flags only with
    // FVIRTKEY. Ctrl+Shift thus gives FVIRTKEY | FSHIFT | FCONTROL.
    BYTE Flags = FVIRTKEY;
    if (Shift & ssShift)
        Flags |= FSHIFT;
    if (Shift & ssCtrl)
        Flags |= FCONTROL;
    if (Shift & ssAlt)
        Flags |= FALT;
    return Flags;
}

} // namespace

TWinForm::TWinForm(const TFormLayout& Layout, TForm* Owner)
    : FCaption(Layout.Caption), FClientWidth(Layout.ClientWidth), FClientHeight(Layout.ClientHeight),
      FIsDialog(Layout.BorderStyle == TBorderStyle::Dialog), FOwner(dynamic_cast<TWinForm*>(Owner))
{
    // WS_VISIBLE is left out, so the window stays hidden until ShowWindow.
    const DWORD Style =
        FIsDialog ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const DWORD ExStyle = FIsDialog ? WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT : WS_EX_CONTROLPARENT;
    // Whether there is a menu must be known before the window is made: the bar takes height from
    // the frame, and its handle goes into the creation call.
    bool HasMenu = false;
    for (const TControlLayout& Control : Layout.Controls)
        HasMenu = HasMenu || Control.Kind == TControlKind::Menu;
    if (HasMenu)
        FMenu = CreateMenu();

    // The client area grows to the whole window, so left and top turn negative: with 3 pixel
    // borders a width of 300 becomes -3 to 303, that is 306.
    RECT Bounds{0, 0, Layout.ClientWidth, Layout.ClientHeight};
    AdjustWindowRectEx(&Bounds, Style, HasMenu, ExStyle);
    FHandle = CreateClassWindow(TWindowClass::Form, ExStyle, Widen(FCaption).c_str(), Style, Layout.Left, Layout.Top,
                                Bounds.right - Bounds.left, Bounds.bottom - Bounds.top,
                                FOwner ? FOwner->Handle() : nullptr, FMenu);
    SendMessageW(FHandle, WM_SETFONT, WPARAM(FormFont()), FALSE);

    CreateControls(Layout);
    // The bar was still empty when the window was made; its menus came with CreateControls.
    if (FMenu)
        DrawMenuBar(FHandle);
    // Measured only now, since a filled menu bar may wrap and take more height.
    KeepClientSize();
    Attach(FHandle);
}

void TWinForm::CreateControls(const TFormLayout& Layout)
{
    // The keys view the layout's names, so the map must not outlive this call. A menu has to come
    // before its items in the layout, or at() throws.
    std::map<std::string_view, HMENU> Menus;
    std::vector<ACCEL> Keys;
    UINT Id = FirstId;
    for (const TControlLayout& Control : Layout.Controls) {
        switch (Control.Kind) {
        case TControlKind::Menu: {
            HMENU Popup = CreatePopupMenu();
            AppendMenuW(FMenu, MF_POPUP | MF_STRING, UINT_PTR(Popup), Widen(Control.Caption).c_str());
            Menus[Control.Name] = Popup;
            break;
        }
        case TControlKind::MenuSeparator: AppendMenuW(Menus.at(Control.Menu), MF_SEPARATOR, 0, nullptr); break;
        case TControlKind::MenuItem: {
            auto Item = std::make_unique<TWinMenuItem>(Control, Menus.at(Control.Menu), Id);
            // The plain pointer is taken before Add receives the ownership and leaves Item empty.
            FCommands[Id] = Item.get();
            // Key 0 means no shortcut. A shortcut sends the same Id as the menu item, so both end
            // in Command.
            if (Control.ShortCut.Key != 0)
                Keys.push_back({AcceleratorFlags(Control.ShortCut.Shift), Control.ShortCut.Key, WORD(Id)});
            Add(std::move(Item));
            ++Id;
            break;
        }
        case TControlKind::Label: Add(std::make_unique<TWinLabel>(Control, FHandle)); break;
        case TControlKind::Button: {
            auto Button = std::make_unique<TWinButton>(Control, FHandle, int(Id));
            FCommands[Id++] = Button.get();
            Add(std::move(Button));
            break;
        }
        case TControlKind::SpinEdit: {
            auto Spin = std::make_unique<TWinSpinEdit>(Control, FHandle, int(Id));
            FCommands[Id] = Spin.get();
            // UDN_DELTAPOS is looked up by the up-down's window, not by its number.
            FUpDowns[Spin->UpDown()] = Spin.get();
            // A spin edit uses up two numbers: a field at 102 puts the next control at 104, and
            // 103 stays out of FCommands.
            Id += 2;
            Add(std::move(Spin));
            break;
        }
        case TControlKind::PaintBox: Add(std::make_unique<TWinPaintBox>(Control, FHandle)); break;
        // The picture is the core's to read: an image has no window.
        case TControlKind::Image: Add(std::make_unique<TImage>(Control)); break;
        }
    }
    // Without shortcuts FAccelerators stays null, which PreTranslate and the destructor test for.
    if (!Keys.empty())
        FAccelerators = CreateAcceleratorTableW(Keys.data(), int(Keys.size()));
}
