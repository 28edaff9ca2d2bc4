// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system beep, through the desktop's sound service.
#include "QtDriver.h"

#include <QApplication>

#include <canberra.h>
#include <glob.h>

namespace {

// Whether the machine has a sound card that ALSA could play on.
bool HasSoundCard()
{
    glob_t Found{};
    const bool Any = glob("/dev/snd/pcmC*", GLOB_NOSORT, nullptr, &Found) == 0 && Found.gl_pathc > 0;
    globfree(&Found);
    return Any;
}

// One connection to the sound service for the whole run, made at the first beep.
class TSoundContext {
public:
    TSoundContext()
    {
        if (ca_context_create(&FContext) != CA_SUCCESS) {
            FContext = nullptr;
            return;
        }
        // With no sound card, the ALSA driver would fill the terminal with complaints at every beep;
        // a sound server (PulseAudio, or PipeWire in its place) is still asked, and fails quietly.
        if (!HasSoundCard() && ca_context_set_driver(FContext, "pulse") != CA_SUCCESS) {
            ca_context_destroy(FContext);
            FContext = nullptr;
        }
    }
    ~TSoundContext()
    {
        if (FContext)
            ca_context_destroy(FContext);
    }
    bool PlayBell()
    {
        return FContext && ca_context_play(FContext, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Зюмбрик",
                                           nullptr) == CA_SUCCESS;
    }

private:
    ca_context* FContext = nullptr;
};

} // namespace

void TQtDriver::Beep(uint32_t)
{
    static TSoundContext Sound;
    if (!Sound.PlayBell())
        QApplication::beep();
}
