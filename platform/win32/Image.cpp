// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The image and its picture from the resources. The .bmp file is kept as it is (RCDATA) and read by hand,
// so that its colours reach the canvas exactly, never matched to a screen's palette.
#include "WinApi.h"

#include "Image.h"

#include "Text.h"
#include "platform/BmpFile.h"

std::string PictureResourceName(const std::string& FileName)
{
    std::string Name = FileName;
    for (char& C : Name)
        if (C >= 'a' && C <= 'z')
            C = char(C - 'a' + 'A');
        else if (C == '.')
            C = '_';
    return Name;
}

TBitmap LoadPicture(const std::string& FileName)
{
    HRSRC Found = FindResourceW(nullptr, Widen(PictureResourceName(FileName)).c_str(), MAKEINTRESOURCEW(10));
    if (!Found)
        return {};
    HGLOBAL Loaded = LoadResource(nullptr, Found);
    const void* Bytes = Loaded ? LockResource(Loaded) : nullptr;
    if (!Bytes)
        return {};
    return DecodeBmp({static_cast<const uint8_t*>(Bytes), size_t(SizeofResource(nullptr, Found))});
}

TWinImage::TWinImage(const TControlLayout& Layout)
    : TImage(Layout.Name), FVisible(Layout.Visible), FPicture(Layout.Picture ? LoadPicture(Layout.Picture) : TBitmap())
{}
