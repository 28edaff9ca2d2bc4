// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box.
#include "PaintBox.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr UINT_PTR LateTimer = 1;

double RefreshRateOfScreen()
{
    HDC Screen = GetDC(nullptr);
    const int Hz = GetDeviceCaps(Screen, VREFRESH);
    ReleaseDC(nullptr, Screen);
    return Hz;
}

} // namespace

TWinPaintBox::TWinPaintBox(const TControlLayout& Layout, HWND Parent)
    : TPaintBox(Layout, TColor(GetSysColor(COLOR_BTNFACE))), FVisible(Layout.Visible)
{
    ScreenRefreshRate(RefreshRateOfScreen());
    const int Width = Canvas().Width();
    const int Height = Canvas().Height();
    // Top-down, 32 bits a pixel: row Y of the DIB is row Y of the canvas.
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    Info.bmiHeader.biWidth = Width;
    Info.bmiHeader.biHeight = -Height;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    FDib = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    FBits = static_cast<uint32_t*>(Bits);
    FMemory = CreateCompatibleDC(nullptr);
    FOldBitmap = SelectObject(FMemory, FDib);
    CopyToDib({0, 0, Width, Height});

    FHandle = CreateClassWindow(TWindowClass::PaintBox, 0, L"", WS_CHILD | (FVisible ? WS_VISIBLE : 0),
                                Layout.Bounds.Left, Layout.Bounds.Top, Width, Height, Parent, nullptr);
    Attach(FHandle);
}

TWinPaintBox::~TWinPaintBox()
{
    // The form's window, going first, usually takes the box's with it.
    if (FHandle) {
        Detach(FHandle);
        DestroyWindow(FHandle);
    }
    SelectObject(FMemory, FOldBitmap);
    DeleteDC(FMemory);
    DeleteObject(FDib);
}

void TWinPaintBox::SetVisible(bool Shown)
{
    FVisible = Shown;
    ShowWindow(FHandle, Shown ? SW_SHOWNA : SW_HIDE);
}

void TWinPaintBox::StartTimer(std::chrono::milliseconds Wait)
{
    // Windows rounds shorter timers up to its minimum anyway.
    if (FHandle)
        SetTimer(FHandle, LateTimer, UINT(std::max<long long>(Wait.count(), USER_TIMER_MINIMUM)), nullptr);
}

void TWinPaintBox::StopTimer()
{
    // Without a window, KillTimer would take the thread's timer of the same number.
    if (FHandle)
        KillTimer(FHandle, LateTimer);
}

void TWinPaintBox::PutPixels(const TRect& Rect)
{
    CopyToDib(Rect);
    if (!FHandle)
        return;
    // Straight onto the window, not through WM_PAINT, which stands for the window system's requests only.
    HDC Context = GetDC(FHandle);
    BitBlt(Context, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), FMemory, Rect.Left, Rect.Top, SRCCOPY);
    ReleaseDC(FHandle, Context);
}

void TWinPaintBox::CopyToDib(const TRect& Rect)
{
    // The canvas holds 0x00BBGGRR with the fourth byte flipped (R, G, B, 255 in memory); the DIB wants
    // B, G, R and a spare byte in memory, which is 0x00RRGGBB.
    const TColor* Source = Canvas().Bits();
    const auto Width = size_t(Canvas().Width());
    for (int Y = Rect.Top; Y < Rect.Bottom; ++Y)
        for (int X = Rect.Left; X < Rect.Right; ++X) {
            const size_t At = size_t(Y) * Width + size_t(X);
            const TColor Color = Source[At];
            FBits[At] = (Color & 0xFF) << 16 | (Color & 0xFF00) | (Color >> 16 & 0xFF);
        }
}

void TWinPaintBox::PaintWindow()
{
    // The window system asks: the core rebuilds the field, and all of it is shown, out of the pace.
    Paint();
    CopyToDib({0, 0, Canvas().Width(), Canvas().Height()});
    PAINTSTRUCT Request;
    HDC Context = BeginPaint(FHandle, &Request);
    const RECT& R = Request.rcPaint;
    BitBlt(Context, R.left, R.top, R.right - R.left, R.bottom - R.top, FMemory, R.left, R.top, SRCCOPY);
    EndPaint(FHandle, &Request);
}

LRESULT TWinPaintBox::WindowMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_PAINT: PaintWindow(); return 0;
    // Every pixel is painted from the DIB: an erased background would flash.
    case WM_ERASEBKGND: return 1;
    case WM_TIMER:
        if (WParam == LateTimer) {
            KillTimer(Window, LateTimer);
            TimerFired();
            return 0;
        }
        break;
    case WM_NCDESTROY:
        // The last message of the window, which its form has destroyed with its own.
        Detach(Window);
        FHandle = nullptr;
        break;
    default: break;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}
