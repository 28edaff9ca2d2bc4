// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's window for the end-to-end tests to give the focus to: a plain grey window titled by
// its first argument, on X11 and Wayland alike. It writes the text of each key typed on it, a line a key.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

class TOtherWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::gray); }
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (Event->text().isEmpty())
            return; // a modifier key alone
        std::printf("typed %s\n", Event->text().toUtf8().constData());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    TOtherWindow Window;
    Window.setTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("other-program"));
    // Away from the game's field where the window system lets a program choose (X11).
    Window.setGeometry(700, 500, 200, 100);
    Window.show();
    return App.exec();
}
