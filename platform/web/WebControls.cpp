// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls in the page.
#include "WebControls.h"

#include "Page.h"
#include "WebForm.h"

#include "platform/ShortCutText.h"

TWebLabel::TWebLabel(const TControlLayout& Layout, TWebPlace Place)
    : TLabel(Layout.Name), FPlace(Place), FVisible(Layout.Visible), FCaption(Layout.Caption)
{
    // The page is given a corner and a size, while the layout holds a rectangle. Visibility and
    // caption are also kept on this side, so reading them needs no call into the page; the setters
    // must therefore change both.
    const TRect& B = Layout.Bounds;
    Page::AddLabel(Place.Form, Place.Index, B.Left, B.Top, B.Width(), B.Height(), Layout.Caption, Layout.Visible);
}

void TWebLabel::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

void TWebLabel::SetCaption(const std::string& Caption)
{
    FCaption = Caption;
    Page::SetText(FPlace.Form, FPlace.Index, Caption.c_str());
}

TWebButton::TWebButton(const TControlLayout& Layout, TWebPlace Place, TWebForm& Form)
    : TButton(Layout.Name), FPlace(Place), FForm(Form), FVisible(Layout.Visible), FCaption(Layout.Caption)
{
    const TRect& B = Layout.Bounds;
    Page::AddButton(Place.Form, Place.Index, B.Left, B.Top, B.Width(), B.Height(), Layout.Caption, Layout.Visible);
}

void TWebButton::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

void TWebButton::SetFocus()
{
    // Goes through the window, which remembers the wish if it is not shown yet.
    FForm.SetFocusControl(FPlace.Index);
}

TWebMenu::TWebMenu(const TControlLayout& Layout, TWebPlace Place) : TControl(Layout.Name)
{
    Page::AddMenu(Place.Form, Place.Index, Layout.Caption);
}

TWebMenuItem::TWebMenuItem(const TControlLayout& Layout, TWebPlace Place, int Menu)
    : TMenuItem(Layout.Name), FPlace(Place), FCaption(Layout.Caption),
      FEnabled(Layout.Kind == TControlKind::MenuItem && Layout.Enabled), FShortCut(Layout.ShortCut)
{
    // Separators are made by this class too; FEnabled is false for them whatever the layout says.
    Page::AddMenuItem(Place.Form, Place.Index, Menu, Layout.Caption, ShortCutText(Layout.ShortCut).c_str(), FEnabled,
                      Layout.Kind == TControlKind::MenuSeparator);
    // A Key of 0 means the item has no shortcut. The false asks for the key with just these
    // modifiers.
    if (FShortCut.Key != 0)
        Page::TakeKey(Place.Form, FShortCut.Key, FShortCut.Shift, false);
}

void TWebMenuItem::SetEnabled(bool Enabled)
{
    FEnabled = Enabled;
    Page::SetEnabled(FPlace.Form, FPlace.Index, Enabled);
}

TWebSpinEdit::TWebSpinEdit(const TControlLayout& Layout, TWebPlace Place)
    : TSpinEdit(Layout), FPlace(Place), FVisible(Layout.Visible)
{
    const TRect& B = Layout.Bounds;
    Page::AddSpinEdit(Place.Form, Place.Index, B.Left, B.Top, B.Width(), B.Height(), Layout.Visible);
    // Comes last because the field's text lives only in the page's element, which AddSpinEdit has
    // just made.
    SetValue(Layout.Value);
}

void TWebSpinEdit::SetVisible(bool Shown)
{
    FVisible = Shown;
    Page::SetVisible(FPlace.Form, FPlace.Index, Shown);
}

std::string TWebSpinEdit::Text() const
{
    return Page::Text(FPlace.Form, FPlace.Index);
}

void TWebSpinEdit::SetText(const std::string& Text)
{
    Page::SetText(FPlace.Form, FPlace.Index, Text.c_str());
}

void TWebSpinEdit::Type(char32_t Character)
{
    // As UTF-8, the core's text.
    const auto C = uint32_t(Character);
    std::string Utf8;
    if (C < 0x80) {
        Utf8 += char(C);
    } else {
        // Tail is the number of bytes after the first. The shifted 0xFF00 gives the first byte's
        // marker: 0xC0, 0xE0 or 0xF0 for 1, 2 or 3. For U+044F Tail is 1, the first byte is 0xC0 |
        // 0x11 = 0xD1, and the loop runs once, adding 0x80 | 0x0F = 0x8F.
        const int Tail = C < 0x800 ? 1 : C < 0x10000 ? 2 : 3;
        Utf8 += char((0xFF00u >> (Tail + 1) & 0xFFu) | C >> (6 * Tail));
        for (int Shift = 6 * (Tail - 1); Shift >= 0; Shift -= 6)
            Utf8 += char(0x80u | (C >> Shift & 0x3Fu));
    }
    // The character reaches the field only if the core's rules accept it.
    if (Typed(Utf8))
        Page::Insert(FPlace.Form, FPlace.Index, Utf8.c_str());
}

void TWebSpinEdit::Paste()
{
    // Taken before it is judged, so that a refused text is used up as well and does not turn up at
    // the next paste. The text goes in whole or not at all.
    const std::string Text = Page::TakePasted(FPlace.Form, FPlace.Index);
    if (Typeable(Text))
        Page::Insert(FPlace.Form, FPlace.Index, Text.c_str());
}
