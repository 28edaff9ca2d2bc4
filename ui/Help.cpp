// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The short help behind the "?" menu.
#include "Help.h"

#include <QMessageBox>

namespace {

void ShowText(QWidget* Parent, const QString& Caption, const QString& Text)
{
    QMessageBox Box(QMessageBox::NoIcon, Caption, Text, QMessageBox::Ok, Parent);
    Box.setTextFormat(Qt::RichText);
    Box.exec();
}

} // namespace

void ShowHowToPlay(QWidget* Parent)
{
    ShowText(Parent, "Как играть?",
             "<p>Червяк ползёт не останавливаясь. Пока держишь <b>←</b> или <b>→</b>, он поворачивает "
             "налево или направо.</p>"
             "<p><b>Яблоко.</b> Проползая через яблоко, червяк растёт, а счёт прибавляется. "
             "Проглоченное остаётся за хвостом оливковой гнилью.</p>"
             "<p><b>Гниль.</b> Вползая в гниль, червяк укорачивается, а счёт убавляется. "
             "Слишком короткий червяк погибает от отравления.</p>"
             "<p>Игра кончается, когда червяк врезается в край поля или в самого себя, "
             "и когда он достигает наибольшей длины.</p>"
             "<p>F2 — новая игра, F3 — пауза и продолжение, F4 — прекратить игру, "
             "F9 — настройки, Ctrl+X — выход.</p>");
}

void ShowHowToConfigure(QWidget* Parent)
{
    ShowText(Parent, "Как настроить?",
             "<p>Настройки (F9) меняются, пока игра не идёт, и действуют со следующей игры.</p>"
             "<p><b>Скорость</b> — от 1 до 39, чем больше, тем быстрее; исходно 20.<br>"
             "<b>Длина</b> — длина червяка в начале игры, от 10 до 100; исходно 40.<br>"
             "<b>Толщина</b> — сколько полосок в червяке, от 1 до 15; исходно 7.</p>"
             "<p>«Исходные» возвращает 20, 40 и 7, «Так точно» запоминает, «Отмена» — нет. "
             "При новом запуске игра снова начинает с исходных настроек.</p>");
}

void ShowAbout(QWidget* Parent)
{
    ShowText(Parent, "О...",
             "<p><b>Зюмбрик</b></p><p>Версия " ZYUMBRIK_VERSION "</p>"
             "<p>Аркада про червяка, яблоки и гниль.</p>");
}
