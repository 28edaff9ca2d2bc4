// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The short help behind the "?" menu.
#include "Help.h"

#include "world/Settings.h"

#include "platform/MessageBoxes.h"

#include <string>

// Each dash is bound to the word before it by a no-break space (\u00A0): the box's width is the desktop's
// choice, and a line that began with a dash would read as a list item.

void ShowHowToPlay()
{
    ShowHelp("Как играть?",
             "<p>Червяк ползёт не останавливаясь. Пока держишь <b>←</b> или <b>→</b>, он поворачивает "
             "налево или направо.</p>"
             "<p><b>Яблоко.</b> Проползая через яблоко, червяк растёт, а счёт прибавляется. "
             "Проглоченное остаётся за хвостом оливковой гнилью.</p>"
             "<p><b>Гниль.</b> Вползая в гниль, червяк укорачивается, а счёт убавляется. "
             "Слишком короткий червяк погибает от отравления.</p>"
             "<p>Игра кончается, когда червяк врезается в край поля или в самого себя, "
             "и когда он достигает наибольшей длины.</p>"
             "<p>F2\u00A0— новая игра, F3\u00A0— пауза и продолжение, F4\u00A0— прекратить игру, "
             "F9\u00A0— настройки, Ctrl+X\u00A0— выход.</p>");
}

void ShowHowToConfigure()
{
    // The ranges and defaults as the settings unit has them.
    const auto N = [](uint16_t Value) { return std::to_string(Value); };
    const auto Range = [&N](const TSettingRange& R) { return "от " + N(R.Min) + " до " + N(R.Max); };
    ShowHelp("Как настроить?",
             "<p>Настройки (F9) меняются, пока игра не идёт, и действуют со следующей игры.</p>"
             "<p><b>Скорость</b>\u00A0— " +
                 Range(SpeedRange) + ", чем больше, тем быстрее; исходно " + N(SpeedRange.Default) +
                 ".<br><b>Длина</b>\u00A0— длина червяка в начале игры, " + Range(LenRange) + "; исходно " +
                 N(LenRange.Default) + ".<br><b>Толщина</b>\u00A0— сколько полосок в червяке, " + Range(WdtRange) +
                 "; исходно " + N(WdtRange.Default) + ".</p><p>«Исходные» возвращает " + N(SpeedRange.Default) + ", " +
                 N(LenRange.Default) + " и " + N(WdtRange.Default) +
                 ", «Так точно» запоминает, «Отмена»\u00A0— нет. "
                 "При новом запуске игра снова начинает с исходных настроек.</p>");
}

void ShowAbout()
{
    ShowHelp("О...",
             "<p><b>Зюмбрик</b></p>"
             "<p>Версия " ZYUMBRIK_VERSION
             "</p>"
             "<p>Аркада про червяка, яблоки и гниль.</p>");
}
