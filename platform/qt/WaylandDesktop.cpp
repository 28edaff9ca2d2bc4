// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compositor's optional extensions, on Qt's Wayland connection.
#include "WaylandDesktop.h"

#include "gtk-shell-modal-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace {

void Capabilities(void*, gtk_shell1*, uint32_t) {}
constexpr gtk_shell1_listener GtkShellListener = {Capabilities};

} // namespace

std::unique_ptr<TWaylandDesktop> TWaylandDesktop::Connect()
{
    if (QGuiApplication::platformName() != "wayland")
        return nullptr;
    auto* Display = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    if (!Display)
        return nullptr;
    return std::unique_ptr<TWaylandDesktop>(new TWaylandDesktop(Display));
}

TWaylandDesktop::TWaylandDesktop(wl_display* Display) : FDisplay(Display)
{
    static const wl_registry_listener Listener = {&TWaylandDesktop::Global, &TWaylandDesktop::GlobalRemoved};
    FQueue = wl_display_create_queue(FDisplay);
    auto* OnOurQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(FDisplay));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(OnOurQueue), FQueue);
    FRegistry = wl_display_get_registry(OnOurQueue);
    wl_proxy_wrapper_destroy(OnOurQueue);
    wl_registry_add_listener(FRegistry, &Listener, this);
    // The globals, and gtk_shell1's capabilities in answer to its binding.
    wl_display_roundtrip_queue(FDisplay, FQueue);
}

TWaylandDesktop::~TWaylandDesktop()
{
    if (FGtkShell)
        gtk_shell1_destroy(FGtkShell);
    wl_registry_destroy(FRegistry);
    wl_event_queue_destroy(FQueue);
}

void TWaylandDesktop::Global(void* Self, wl_registry* Registry, unsigned Name, const char* Interface, unsigned)
{
    auto& Desktop = *static_cast<TWaylandDesktop*>(Self);
    if (std::strcmp(Interface, "xdg_activation_v1") == 0) {
        Desktop.FActivation = true;
    } else if (std::strcmp(Interface, gtk_shell1_interface.name) == 0 && !Desktop.FGtkShell) {
        Desktop.FGtkShell = static_cast<gtk_shell1*>(wl_registry_bind(Registry, Name, &gtk_shell1_interface, 1));
        gtk_shell1_add_listener(Desktop.FGtkShell, &GtkShellListener, nullptr);
    }
}

void TWaylandDesktop::MarkModal(QWindow& Window)
{
    // What the compositor has said on our queue since (a global come or gone) is heard, not left to pile up.
    wl_display_dispatch_queue_pending(FDisplay, FQueue);
    if (!FGtkShell)
        return;
    auto* Surface = static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", &Window));
    if (!Surface)
        return;
    // Sent before the window's first picture, so that mutter places it as the dialog it is. The first
    // version has no destructor request: the object lives on with the surface, and only our proxy goes.
    gtk_surface1* Extension = gtk_shell1_get_gtk_surface(FGtkShell, Surface);
    gtk_surface1_set_modal(Extension);
    gtk_surface1_destroy(Extension);
    wl_display_flush(FDisplay);
}
