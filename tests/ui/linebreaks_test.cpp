// Documents keep the line-break form of their files, and a save asks before it
// writes line breaks where the pane changed the file's characters.
#include <algorithm>
#include <string>

#include "core/text/textfile.h"
#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// `saved` differs from `bytes` only in the rows that mix forms, where the file's first break
// decides for all of them.
struct BreakFile
{
    const char *name;
    std::string bytes; // the file as it is on disk
    std::string saved; // the file after open and save
};

bool hasCr(const std::string &s)
{
    return s.find('\r') != std::string::npos;
}

} // namespace

class OpenAndSave : public DocumentTest, public ::testing::WithParamInterface<BreakFile>
{
};

TEST_P(OpenAndSave, WritesTheFileBackInItsLineBreakForm)
{
    const BreakFile &row = GetParam();
    const QString path = put(QStringLiteral("doc.txt"), row.bytes);
    // The answer has to be ready before the file is opened, because the warning comes up during
    // the opening.
    if (lineBreakForms(row.bytes).size() > 1)
        dialogs.answer(Ok); // the file mixes forms: the opening says so
    form->OpenSourceFile(path);
    const std::string lines = withLfBreaks(row.bytes);
    // A text has one block more than it has breaks: "one\ntwo" gives 2, and three lone breaks give
    // 4. Counting on the LF form makes a CR LF pair one break, so "a\nb\r\nc\rd\n" has four breaks
    // and five blocks.
    EXPECT_EQ(form->MemoIn->blockCount(), 1 + std::count(lines.begin(), lines.end(), '\n'))
        << "every break shows as a line break";
    // Nothing was edited, yet a mixed file is still rewritten in a single form.
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(contents(path), row.saved);

    // Save As keeps the form as well.
    const QString copy = program.file(QStringLiteral("copy.txt"));
    dialogs.chooseFile(copy);
    form->SaveSourceFileAs1->trigger();
    EXPECT_EQ(contents(copy), row.saved);
}

// The Windows-1252 rows hold a lone \xe9 with no continuation byte after it. That isn't valid
// UTF-8, so the file has to be read and written in the other encoding, whatever its breaks.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenAndSave,
    ::testing::Values(
        BreakFile{"LfUtf8", "caf\xc3\xa9\nline two\n", "caf\xc3\xa9\nline two\n"},
        BreakFile{"LfWindows1252", "caf\xe9\nline two\n", "caf\xe9\nline two\n"},
        BreakFile{"CrUtf8", "caf\xc3\xa9\rline two\r", "caf\xc3\xa9\rline two\r"},
        BreakFile{"CrWindows1252", "caf\xe9\rline two\r", "caf\xe9\rline two\r"},
        BreakFile{"CrLfUtf8", "caf\xc3\xa9\r\nline two\r\n", "caf\xc3\xa9\r\nline two\r\n"},
        BreakFile{"CrLfWindows1252", "caf\xe9\r\nline two\r\n", "caf\xe9\r\nline two\r\n"},
        BreakFile{"LfWithoutAFinalBreak", "one\ntwo", "one\ntwo"},
        BreakFile{"EmptyLinesLf", "\n\n\n", "\n\n\n"},
        BreakFile{"MixedUtf8TakesTheFirstBreak", "a\nb\r\nc\rd\n", "a\nb\nc\nd\n"},
        BreakFile{"MixedWindows1252TakesTheFirstBreak", "\xe9\r\nb\nc\r", "\xe9\r\nb\r\nc\r\n"},
        BreakFile{"MixedStartingWithCr", "a\rb\nc\r\n", "a\rb\rc\r"}),
    rowName);

struct MixedFile
{
    const char *name;
    std::string bytes;
    const char *warning; // empty: the opening says nothing
};

class MixedLineBreaks : public DocumentTest, public ::testing::WithParamInterface<MixedFile>
{
};

TEST_P(MixedLineBreaks, AreNamedOnceWhenTheFileIsOpened)
{
    const MixedFile &row = GetParam();
    const QString path = put(QStringLiteral("doc.txt"), row.bytes);
    const bool warns = *row.warning != '\0';
    // The callback runs while the warning is up, so it can check what the user sees behind it at
    // that moment.
    if (warns)
        dialogs.answerWith([&](const MessageRequest &r) {
            EXPECT_EQ(r.kind, MessageKind::Warning);
            EXPECT_EQ(r.buttons, Ok);
            EXPECT_EQ(r.text, QString::fromLatin1(row.warning));
            // Compares characters with bytes, which works because these rows are plain ASCII.
            // "one\r\ntwo\nthree\r\n" becomes 14 of each once every break is a single LF.
            EXPECT_EQ(paneText(form->MemoIn).size(), withLfBreaks(row.bytes).size())
                << "the text is in the pane when the warning comes";
            return Ok;
        });
    form->OpenSourceFile(path);
    EXPECT_EQ(dialogs.asked.size(), warns ? 1u : 0u);
    EXPECT_EQ(form->SourceFileName(), path) << "the file is opened all the same";

    // Makes the document modified, so the save that follows has a change to write.
    userTypesIn(form->MemoIn, QStringLiteral("!"));
    form->SaveSourceFile1->trigger();
    // `asked` keeps growing over the whole test, so an unchanged count means that the save raised
    // no message.
    EXPECT_EQ(dialogs.asked.size(), warns ? 1u : 0u) << "saving does not ask again";
}

// The message lists the forms in the order in which they first appear, and the first of them is
// the one a save writes. CR LF is a pair only in that order: "a\n\rb" holds an LF and then a CR,
// which makes two forms.
INSTANTIATE_TEST_SUITE_P(
    Files, MixedLineBreaks,
    ::testing::Values(
        MixedFile{"CrLfAndLf", "one\r\ntwo\nthree\r\n",
                  "The file mixes line-break forms (CR LF, LF).\rSaving it writes every line "
                  "break as CR LF."},
        MixedFile{"LfFirst", "one\ntwo\r\n",
                  "The file mixes line-break forms (LF, CR LF).\rSaving it writes every line "
                  "break as LF."},
        MixedFile{"AllThree", "a\rb\nc\r\n",
                  "The file mixes line-break forms (CR, LF, CR LF).\rSaving it writes every "
                  "line break as CR."},
        MixedFile{"LfCrIsTwoForms", "a\n\rb",
                  "The file mixes line-break forms (LF, CR).\rSaving it writes every line "
                  "break as LF."},
        MixedFile{"OnlyCrLf", "one\r\ntwo\r\n", ""}, MixedFile{"OnlyLf", "one\ntwo", ""},
        MixedFile{"NoBreak", "one", ""}),
    rowName);

TEST_F(DocumentTest, EditedLfFileStaysLf)
{
    const QString path = put(QStringLiteral("script.sh"), "#!/bin/sh\necho hi\n");
    form->OpenSourceFile(path);
    // The typed breaks carry no form of their own; they are written as LF because the opened file
    // used it.
    userTypesIn(form->MemoIn, QStringLiteral("echo there\nexit 0\n"));
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(contents(path), "#!/bin/sh\necho hi\necho there\nexit 0\n");
}

TEST_F(DocumentTest, WesternFileOfferedUtf8KeepsItsLineBreaks)
{
    const QString path = put(QStringLiteral("western.txt"), "caf\xe9\n");
    form->OpenSourceFile(path);
    // U+4E2D has no place in Windows-1252, so the save has to offer UTF-8. After Yes, the \xe9
    // becomes \xc3\xa9 and the LF breaks stay as they were.
    userTypesIn(form->MemoIn, QStringLiteral("\u4e2d\n"));
    dialogs.answer(Yes);
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(contents(path), "caf\xc3\xa9\n\xe4\xb8\xad\n");
}

// `lineBreak` holds one break of the expected form, from which the test gets the matching
// LineBreak value.
struct ProcessedCase
{
    const char *name;
    std::string source;
    bool westernBytes; // the saved copy holds Windows-1252 bytes
    const char *lineBreak;
};

class ProcessedCopy : public DocumentTest, public ::testing::WithParamInterface<ProcessedCase>
{
};

TEST_P(ProcessedCopy, TakesItsSourcesLineBreakForm)
{
    const ProcessedCase &row = GetParam();
    form->OpenSourceFile(put(QStringLiteral("source.txt"), row.source));
    const std::string pass = paneBytes(form->MemoIn);
    // Converting to CR LF changes nothing here, so the pane's bytes already have that form even
    // when the file uses LF or CR. The saved copy therefore can't take its form from the pass and
    // has to remember the source's.
    ASSERT_EQ(pass, withCrLfBreaks(pass)) << "the pass runs on CR LF breaks";
    form->ButtonQuiffleClick();
    const QString out = program.file(QStringLiteral("out.txt"));
    dialogs.chooseFile(out);
    ASSERT_TRUE(form->SaveProcessedFileAs());

    const std::string saved = contents(out);
    const LineBreak expectedBreak = firstLineBreak(row.lineBreak);
    const TextEncoding encoding = row.westernBytes ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    const std::string shown = paneText(form->MemoOut).toStdString();
    // The expected bytes are built from what the pane shows, so this checks the encoding and
    // breaks of the save without repeating the scramble.
    EXPECT_EQ(saved, encodeTextFile(shown, encoding, expectedBreak).bytes);
    // Scrambling only moves letters, so the size must match. In the LF row, breaks written as CR
    // LF would add two bytes.
    EXPECT_EQ(saved.size(), row.source.size()) << "same letters, same breaks";
    EXPECT_EQ(decodeTextFile(saved).lineBreak, expectedBreak);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ProcessedCopy,
    ::testing::Values(
        ProcessedCase{"LfUtf8", "Scrambling caf\xc3\xa9 words\nagain and again\n", false, "\n"},
        ProcessedCase{"CrWindows1252", "Scrambling caf\xe9 words\ragain and again\r", true, "\r"},
        ProcessedCase{"CrLfUtf8", "Scrambling words\r\nagain and again\r\n", false, "\r\n"}),
    rowName);

TEST_F(DocumentTest, NewDocumentsWriteCrLf)
{
    // Typed into a fresh window.
    typeSource(QStringLiteral("typed\nlines\n"));
    const QString typed = program.file(QStringLiteral("typed.txt"));
    dialogs.chooseFile(typed);
    ASSERT_TRUE(form->SaveSourceFileAs());
    EXPECT_EQ(contents(typed), "typed\r\nlines\r\n");

    // Retyped after an LF file was closed: the closed file's form is gone.
    form->OpenSourceFile(put(QStringLiteral("unix.txt"), "unix\nfile\n"));
    // The opened file wasn't edited, so closing it needs no answer. It must also drop the LF form,
    // or the text typed next would be saved with it.
    ASSERT_TRUE(form->CloseSourceFile());
    typeSource(QStringLiteral("new\ntext"));
    const QString retyped = program.file(QStringLiteral("retyped.txt"));
    dialogs.chooseFile(retyped);
    ASSERT_TRUE(form->SaveSourceFileAs());
    EXPECT_EQ(contents(retyped), "new\r\ntext");

    // Scrambled from a typed source.
    form->ButtonQuiffleClick();
    const QString out = program.file(QStringLiteral("out.txt"));
    dialogs.chooseFile(out);
    ASSERT_TRUE(form->SaveProcessedFileAs());
    // The comparison on the next line would also hold for text without any break, so this makes
    // sure that there is one.
    EXPECT_TRUE(hasCr(contents(out)));
    EXPECT_EQ(contents(out), paneBytes(form->MemoOut));
}

TEST_F(DocumentTest, ClosedProcessedCopyForgetsItsSourcesForm)
{
    form->OpenSourceFile(put(QStringLiteral("unix.txt"), "unix file\n"));
    form->ButtonQuiffleClick();
    // Set before the close, which asks about the copy because it was never saved.
    dialogs.answer(No); // discard the unsaved copy
    ASSERT_TRUE(form->CloseProcessedFile());
    // Typed into the emptied pane, this text has no source, so it is saved with CR LF although the
    // closed copy came from an LF file.
    userTypesIn(form->MemoOut, QStringLiteral("typed\nhere"));
    const QString out = program.file(QStringLiteral("out.txt"));
    dialogs.chooseFile(out);
    ASSERT_TRUE(form->SaveProcessedFileAs());
    EXPECT_EQ(contents(out), "typed\r\nhere");
}

struct PaneChangeCase
{
    const char *name;
    std::string bytes;
    const char *codes; // as the warning names them
    std::string savedOnYes;
};

// The pane shows these characters as line breaks, so a save can't give them back and would change
// the file without a word. The test declines once, agrees once, and then saves a third time.
class CharactersThePaneBreaks : public DocumentTest,
                                public ::testing::WithParamInterface<PaneChangeCase>
{
};

TEST_P(CharactersThePaneBreaks, AreWrittenAsBreaksOnlyAfterTheUserAgrees)
{
    const PaneChangeCase &row = GetParam();
    const QString path = put(QStringLiteral("doc.txt"), row.bytes);
    form->OpenSourceFile(path);
    EXPECT_TRUE(dialogs.asked.empty()) << "opening asks nothing";

    dialogs.answerWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.kind, MessageKind::Warning);
        EXPECT_EQ(r.buttons, Yes | Cancel);
        // Only the character codes are checked, so the wording around them can change.
        EXPECT_TRUE(r.text.contains(QString::fromLatin1(row.codes))) << r.text.toStdString();
        return Cancel;
    });
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(contents(path), row.bytes) << "declined: the file is untouched";
    EXPECT_EQ(dialogs.asked.size(), 1u);

    dialogs.answer(Yes);
    form->SaveSourceFile1->trigger();
    EXPECT_EQ(contents(path), row.savedOnYes);

    form->SaveSourceFile1->trigger();
    // One question for the declined save and one for the accepted one. The third save adds none,
    // because agreeing has settled the difference between file and pane.
    EXPECT_EQ(dialogs.asked.size(), 2u) << "once saved, the file holds what the pane shows";
}

// The replaced characters take the file's own break: LF in the first row, CR in the last. The row
// with U+FDD0 and U+FDD1 has no break in its file, so it gets CR LF. Its literal is split because
// b and c are hex digits and would join the escape before them.
INSTANTIATE_TEST_SUITE_P(
    Files, CharactersThePaneBreaks,
    ::testing::Values(
        PaneChangeCase{"ParagraphSeparator", "one\xe2\x80\xa9two\n", "U+2029", "one\ntwo\n"},
        PaneChangeCase{"FrameMarkers",
                       "a\xef\xb7\x90"
                       "b\xef\xb7\x91"
                       "c",
                       "U+FDD0, U+FDD1", "a\r\nb\r\nc"},
        PaneChangeCase{"ParagraphSeparatorInACrFile", "x\ry\xe2\x80\xa9z", "U+2029", "x\ry\rz"}),
    rowName);

TEST_F(DocumentTest, CancellingThePaneChangeWarningKeepsThePromptsCallerWaiting)
{
    const QString path = put(QStringLiteral("doc.txt"), "one\xe2\x80\xa9two");
    form->OpenSourceFile(path);
    userTypesIn(form->MemoIn, QStringLiteral("!"));
    // The replies are set up in the order in which closing asks for them: whether to save, where
    // to save, and whether to write the breaks.
    dialogs.answer(Yes); // save before closing?
    dialogs.chooseFile(path);
    dialogs.answer(Cancel); // write line breaks in their place?
    // Cancel in the innermost question has to travel back through the save to the close. The
    // document then stays open, still modified and under its old name, and the file keeps its
    // U+2029.
    EXPECT_FALSE(form->CloseSourceFile());
    EXPECT_EQ(contents(path), "one\xe2\x80\xa9two");
    EXPECT_EQ(form->SourceFileName(), path);
    EXPECT_TRUE(form->SourceModified());
}

TEST_F(DocumentTest, ClosingForgetsThePaneChanges)
{
    form->OpenSourceFile(put(QStringLiteral("doc.txt"), "one\xe2\x80\xa9two"));
    ASSERT_TRUE(form->CloseSourceFile());
    typeSource(QStringLiteral("fresh"));
    const QString path = program.file(QStringLiteral("fresh.txt"));
    dialogs.chooseFile(path);
    // No reply is set up for a warning. The text typed after the close holds no such character, so
    // the save must go through without one.
    EXPECT_TRUE(form->SaveSourceFileAs());
    EXPECT_EQ(contents(path), "fresh");
}

TEST(PaneBreaks, NamesExactlyTheCharactersThePaneChanges)
{
    // Every character of the Basic Multilingual Plane but the surrogates and the
    // two breaks the pane is meant to take, each between two letters.
    QString text;
    // The counter is wider than 16 bits on purpose: a char16_t could never exceed 0xFFFF and the
    // loop wouldn't end. Surrogates are left out because half a pair is not a character.
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        if (c != u'\r' && c != u'\n' && (c < 0xD800 || c > 0xDFFF))
            text += QChar(char16_t(c)) + QStringLiteral("x");
    QPlainTextEdit pane;
    setPaneText(&pane, text);
    const QString shown = paneText(&pane);
    // The loop below compares position by position, so a single dropped character would shift all
    // that follow and make them look changed.
    ASSERT_EQ(shown.size(), text.size()) << "the pane drops no character";
    QString changed;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (shown[i] != text[i])
            changed += text[i];
    // Each character under test occurs once and in ascending order, so the two strings match only
    // if the function names the same characters in that order, with none missing and none extra.
    EXPECT_EQ(changed, charactersPaneBreaks(text));
    // U+2028 and the no-break space are easily taken for characters that the pane alters, but they
    // must not be reported.
    EXPECT_TRUE(charactersPaneBreaks(QStringLiteral("plain\u2028text\u00a0")).isEmpty());
}
