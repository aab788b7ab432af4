/*
 * Checks how the text of a QPlainTextEdit becomes bytes and comes back: reading gives UTF-8 with
 * CR LF after each line break, and putting text in leaves the document unmodified and emits no
 * textChanged.
 */
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "platform/panetext.h"

using namespace quiffle;

TEST(PaneText, LinesJoinWithCrLfAndCharactersStayExact)
{
    QPlainTextEdit pane;
    // QPlainTextEdit::toPlainText turns U+00A0 into a plain space, so this character shows whether
    // PaneBytes keeps it.
    pane.setPlainText(QStringLiteral("first\nsecond\u00a0line\n\nlast\n"));
    EXPECT_EQ(PaneBytes(&pane), "first\r\nsecond\xc2\xa0line\r\n\r\nlast\r\n");
    pane.setPlainText(QString());
    EXPECT_EQ(PaneBytes(&pane), "");
    EXPECT_TRUE(PaneIsEmpty(&pane));
    pane.setPlainText(QStringLiteral("\n"));
    EXPECT_FALSE(PaneIsEmpty(&pane)) << "a single line break is one line";
}

TEST(PaneText, EveryKindOfLineBreakBecomesOne)
{
    // CR LF is one break, but LF followed by CR is two, hence the empty line between d and e.
    EXPECT_EQ(PaneTextFromBytes("a\r\nb\rc\nd\n\re"), QStringLiteral("a\nb\nc\nd\n\ne"));
    EXPECT_EQ(PaneTextFromBytes(std::string_view("x\0y", 3)).size(), 3);
}

TEST(PaneText, ProgramSetTextIsNotAnEdit)
{
    QPlainTextEdit pane;
    int changes = 0;
    QObject::connect(&pane, &QPlainTextEdit::textChanged, [&] { ++changes; });
    // Set beforehand, so that the false below proves the flag was cleared.
    pane.document()->setModified(true);
    SetPaneText(&pane, QStringLiteral("loaded"));
    EXPECT_FALSE(pane.document()->isModified());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("loaded"));
}

TEST(PaneText, BytesPutBackComeOutTheSame)
{
    QPlainTextEdit pane;
    int changes = 0;
    QObject::connect(&pane, &QPlainTextEdit::textChanged, [&] { ++changes; });
    const std::string bytes = "caf\xc3\xa9\r\n\xef\xbb\xbfsecond\xc2\xa0line\r\n";
    SetPaneBytes(&pane, bytes);
    EXPECT_EQ(PaneBytes(&pane), bytes);
    EXPECT_FALSE(pane.document()->isModified());
    EXPECT_EQ(changes, 0);
}
