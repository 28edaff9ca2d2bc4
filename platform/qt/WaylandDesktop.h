// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of a Wayland compositor beyond what Qt asks for it.
#pragma once

#include <memory>

class QWindow;
struct gtk_shell1;
struct wl_display;
struct wl_event_queue;
struct wl_registry;

// Looks, on Qt's own connection, for the compositor's optional extensions the game uses: whether a window may
// ask for the keyboard (xdg-activation), and GNOME's gtk_shell1, through which mutter learns that a window
// is a modal dialog of its parent. Qt 6.4 only sets the parent, and mutter then places a question like
// any other window (first fit, which put them in the screen's bottom-left corner) and lets the player give
// the keyboard to the blocked window beneath.
class TWaylandDesktop {
public:
    // Nothing when the application does not run on Wayland.
    static std::unique_ptr<TWaylandDesktop> Connect();
    ~TWaylandDesktop();
    TWaylandDesktop(const TWaylandDesktop&) = delete;
    TWaylandDesktop& operator=(const TWaylandDesktop&) = delete;

    // Whether QWindow::requestActivate can work; without it, Qt only warns that Wayland does not support it.
    bool OffersActivation() const { return FActivation; }
    // Tells the compositor that a shown window is a modal dialog of its parent, where it can be told.
    void MarkModal(QWindow& Window);

private:
    explicit TWaylandDesktop(wl_display* Display);

    static void Global(void* Self, wl_registry* Registry, unsigned Name, const char* Interface, unsigned Version);
    static void GlobalRemoved(void*, wl_registry*, unsigned) {}

    wl_display* FDisplay;
    // Ours, so that the compositor's answers to the game's requests never run inside Qt's dispatching.
    wl_event_queue* FQueue = nullptr;
    wl_registry* FRegistry = nullptr;
    gtk_shell1* FGtkShell = nullptr;
    bool FActivation = false;
};
