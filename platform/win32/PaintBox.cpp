// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box.
#include "PaintBox.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int Width = PaintBoxWidth;
constexpr int Height = PaintBoxHeight;
constexpr UINT_PTR LateTimer = 1;

double ScreenRefreshRate()
{
    HDC Screen = GetDC(nullptr);
    const int Hz = GetDeviceCaps(Screen, VREFRESH);
    ReleaseDC(nullptr, Screen);
    return Hz;
}

} // namespace

TWinPaintBox::TWinPaintBox(const TControlLayout& Layout, HWND Parent)
    : TPaintBox(Layout.Name), FCanvas(Width, Height, TColor(GetSysColor(COLOR_BTNFACE))), FVisible(Layout.Visible),
      FPresenter(FCanvas, *this)
{
    FPresenter.SetRefreshRate(ScreenRefreshRate());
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
    KillTimer(FHandle, LateTimer);
    Detach(FHandle);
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
    SetTimer(FHandle, LateTimer, UINT(std::max<long long>(Wait.count(), USER_TIMER_MINIMUM)), nullptr);
}

void TWinPaintBox::StopTimer()
{
    KillTimer(FHandle, LateTimer);
}

void TWinPaintBox::Show(const TRect& Rect)
{
    CopyToDib(Rect);
    // Straight onto the window, not through WM_PAINT, which stands for the window system's requests only.
    HDC Context = GetDC(FHandle);
    BitBlt(Context, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), FMemory, Rect.Left, Rect.Top, SRCCOPY);
    ReleaseDC(FHandle, Context);
}

void TWinPaintBox::CopyToDib(const TRect& Rect)
{
    // The canvas holds 0x00BBGGRR with the fourth byte flipped (R, G, B, 255 in memory); the DIB wants
    // B, G, R and a spare byte in memory, which is 0x00RRGGBB.
    const TColor* Source = FCanvas.Bits();
    for (int Y = Rect.Top; Y < Rect.Bottom; ++Y)
        for (int X = Rect.Left; X < Rect.Right; ++X) {
            const size_t At = size_t(Y) * size_t(Width) + size_t(X);
            const TColor Color = Source[At];
            FBits[At] = (Color & 0xFF) << 16 | (Color & 0xFF00) | (Color >> 16 & 0xFF);
        }
}

void TWinPaintBox::Paint()
{
    // The window system asks: the field is rebuilt from the game, and all of it shown, out of the pace.
    if (OnPaint)
        OnPaint();
    FPresenter.ShowingWhole();
    CopyToDib({0, 0, Width, Height});
    PAINTSTRUCT Paint;
    HDC Context = BeginPaint(FHandle, &Paint);
    const RECT& R = Paint.rcPaint;
    BitBlt(Context, R.left, R.top, R.right - R.left, R.bottom - R.top, FMemory, R.left, R.top, SRCCOPY);
    EndPaint(FHandle, &Paint);
}

LRESULT TWinPaintBox::WindowMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_PAINT: Paint(); return 0;
    // Every pixel is painted from the DIB: an erased background would flash.
    case WM_ERASEBKGND: return 1;
    case WM_TIMER:
        if (WParam == LateTimer) {
            KillTimer(Window, LateTimer);
            FPresenter.TimerFired();
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}
