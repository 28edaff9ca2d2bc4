// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An image, on Win32: a picture from the executable's resources, held for others to draw. It has no window.
#pragma once

#include "platform/Controls.h"

class TWinImage : public TImage {
public:
    explicit TWinImage(const TControlLayout& Layout);

    bool Visible() const override { return FVisible; }
    void SetVisible(bool Shown) override { FVisible = Shown; }
    const TBitmap& Picture() const override { return FPicture; }

private:
    bool FVisible;
    TBitmap FPicture;
};

// The resource's name for a picture's file name: upper case, the full stop an underscore ("APPLE_BMP").
std::string PictureResourceName(const std::string& FileName);
// The picture of that file name from the executable's RCDATA resources; empty when there is none.
TBitmap LoadPicture(const std::string& FileName);
