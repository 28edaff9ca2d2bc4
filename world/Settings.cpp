// The three game settings.
#include "Settings.h"

uint16_t Speed = DefaultSpeed;
uint16_t Wdt = DefaultWdt;
uint16_t Len = DefaultLen;

void SetDefaultSettings()
{
    Speed = DefaultSpeed;
    Wdt = DefaultWdt;
    Len = DefaultLen;
}
