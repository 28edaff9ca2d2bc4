// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help's boxes in Qt's rich text: no line of theirs begins with a dash, however wide a desktop makes the box.
#include "QtFixture.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using HelpTest = QtWindowsTest;

namespace {

constexpr char16_t Dash = u'—';

// The lines a rich text breaks into at a width, each without the spaces a break leaves at its start.
std::vector<QString> LinesAt(QTextDocument& Document, int Width)
{
    Document.setTextWidth(Width);
    Document.size(); // lays the whole text out, which Qt otherwise does only when it is drawn
    std::vector<QString> Lines;
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
        const QTextLayout* Layout = Block.layout();
        for (int L = 0; L < Layout->lineCount(); ++L) {
            const QTextLine Line = Layout->lineAt(L);
            QString Text = Block.text().mid(Line.textStart(), Line.textLength());
            // A <br> is a line separator that starts the line after it.
            while (!Text.isEmpty() && (Text.front().isSpace() || Text.front() == QChar::LineSeparator))
                Text.remove(0, 1);
            Lines.push_back(Text);
        }
    }
    return Lines;
}

} // namespace

TEST_F(HelpTest, NoLineBeginsWithADash)
{
    for (TMenuItem* Command : {Form->miQplay, Form->miQconf, Form->miQabout}) {
        SCOPED_TRACE(Command->Caption());
        TBoxAnswerer Answers({QMessageBox::Ok});
        Command->Click();
        ASSERT_TRUE(Answers.Done());
        const QString Text = QString::fromStdString(Answers.Seen[0].Text);

        // Each dash is bound to the word before it; a plain space would let a line break before the dash.
        for (qsizetype At = Text.indexOf(Dash); At >= 0; At = Text.indexOf(Dash, At + 1)) {
            ASSERT_GT(At, 0);
            EXPECT_EQ(Text[At - 1], QChar(QChar::Nbsp)) << Text.mid(std::max<qsizetype>(0, At - 12), 24).toStdString();
        }

        // And Qt's rich text keeps the binding: at every width from a narrow box to the widest, and in the
        // font the box has and the window's, no line starts with a dash.
        for (const QFont& Font : {QApplication::font(), MainWindow().font()}) {
            QTextDocument Document;
            Document.setDefaultFont(Font);
            Document.setHtml(Text);
            for (int Width = 100; Width <= 700; ++Width)
                for (const QString& Line : LinesAt(Document, Width))
                    ASSERT_FALSE(Line.startsWith(Dash)) << "at " << Width << " px: " << Line.toStdString();
        }
    }
}
