// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What real desktops do to the windows: another window takes the keyboard while an arrow is held, a
// keyboard layout without Latin letters, a maximise button the window system offers anyway, and boxes
// that must stay above the game.
#include "UiFixture.h"

#include "platform/MessageBoxes.h"

#include <QFontMetrics>

using DesktopTest = UiTest;

TEST_F(DesktopTest, EveryBoxBelongsToTheMainWindowAndHasRoomForItsTitle)
{
    TBoxAnswerer Answers({QMessageBox::No, QMessageBox::Ok, QMessageBox::Ok});
    AtPump(5, [&] {
        QTest::keyClick(Form.get(), Qt::Key_F4);
        Form->miQplay->trigger();
        StopGame();
    });
    RunGame();
    ShowMessage("Червяк разбился(Amen...)");
    ASSERT_EQ(Answers.Seen.size(), 3u);
    for (const TSeenBox& Box : Answers.Seen) {
        EXPECT_EQ(Box.Owner, Form.get()) << Box.Caption;
        // Room for the title beside a title bar's buttons.
        const int Title = QFontMetrics(Form->font()).horizontalAdvance(QString::fromStdString(Box.Caption));
        EXPECT_GT(Box.Width, Title + 150) << Box.Caption;
    }
}
