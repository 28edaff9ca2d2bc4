// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What it costs to show the whole playfield: the paint box repainted in full on a shown window, and its
// paint alone into an image, on whichever platform QT_QPA_PLATFORM names (offscreen by default).
#include "platform/Application.h"
#include "platform/qt/QtPaintBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// A window of the main window's size holding the paint box at its place, with a field such as a game
// leaves it: black, a worm's green rows, an olive trail and a red apple; shown, and exposed once the
// window system has put it on the screen.
class TShownBox {
public:
    TShownBox()
    {
        FWindow.setFixedSize(647, 409);
        FBox =
            new TQtPaintBox({.Kind = TControlKind::PaintBox, .Name = "pbGfld", .Bounds = {8, 45, 639, 406}}, &FWindow);
        FBox->setGeometry(8, 45, 631, 361);
        Fill(0, 0, 630, 360, 0x000000);
        Fill(200, 39, 400, 46, 0x008000);
        Fill(100, 200, 500, 215, 0x008080);
        Fill(20, 257, 80, 317, 0x0000C0);
        FWindow.show();
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(FWindow.windowHandle() && FWindow.windowHandle()->isExposed()) &&
               std::chrono::steady_clock::now() < Deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Whatever the first exposure still asks for is done before the timing.
        for (int I = 0; I < 100; ++I)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    bool Exposed() const { return FWindow.windowHandle() && FWindow.windowHandle()->isExposed(); }
    TQtPaintBox& Box() { return *FBox; }

private:
    void Fill(int Left, int Top, int Right, int Bottom, TColor Color)
    {
        TCanvas& Canvas = FBox->Canvas();
        Canvas.Brush.Color = Color;
        Canvas.Pen.Color = Color;
        Canvas.Rectangle(Left, Top, Right, Bottom);
    }

    QWidget FWindow;
    TQtPaintBox* FBox;
};

// The whole box painted and put on the window at once: the paint event draws the canvas into the window's
// backing store, which is then flushed to the window system.
void RepaintWholeBox(benchmark::State& State)
{
    TShownBox Shown;
    if (!Shown.Exposed())
        State.SkipWithError("the window was never exposed");
    for (auto _ : State)
        Shown.Box().repaint();
}
BENCHMARK(RepaintWholeBox)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The box's paint event alone, into an image of the window's own format, with no window system involved.
void PaintWholeBoxIntoImage(benchmark::State& State)
{
    TShownBox Shown;
    QImage Target(Shown.Box().size(), QImage::Format_RGB32);
    for (auto _ : State)
        Shown.Box().render(&Target);
    benchmark::DoNotOptimize(Target.constBits());
}
BENCHMARK(PaintWholeBoxIntoImage)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
