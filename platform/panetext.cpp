#include "panetext.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <sys/mman.h>

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/text/textfile.h"
#include "platform/panefill.h"
#include "platform/panelayout.h"

namespace quiffle {

namespace {

PaneLayout *paneLayoutOf(const QPlainTextEdit *pane)
{
    return dynamic_cast<PaneLayout *>(pane->document()->documentLayout());
}

// Paragraphs shorter than this on average are read as the whole text at once.
constexpr int shortParagraphChars = 256;

bool linesPacked(const QPlainTextEdit *pane)
{
    const PaneLayout *layout = paneLayoutOf(pane);
    return layout && layout->linesPacked();
}

// Asks the kernel to back the memory with huge pages where it can: a fresh page
// for every 4 KB of a text of a hundred megabytes took a third of the time it
// takes to read the text out of a pane.
void preferHugePages(char *memory, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t huge = std::size_t{2} << 20;
    const std::size_t skip = (huge - reinterpret_cast<std::uintptr_t>(memory) % huge) % huge;
    const std::size_t length = size > skip ? (size - skip) / huge * huge : 0;
    if (length > 0)
        (void)madvise(memory + skip, length, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)size;
#endif
}

// The bytes of a pane's text, written into a string whose size is set once at the
// end: it starts at what an ASCII text needs and doubles when that is not enough.
class ByteSink
{
public:
    explicit ByteSink(std::size_t expected)
    {
        bytes_.reserve(expected);
        preferHugePages(bytes_.data(), expected);
        bytes_.resize(expected);
    }

    // Room for `count` bytes after what is written; write into it and say where the
    // bytes end.
    char *room(std::size_t count)
    {
        if (used_ + count > bytes_.size())
            bytes_.resize(std::max(2 * bytes_.size(), used_ + count));
        return bytes_.data() + used_;
    }
    void wroteUpTo(const char *end) { used_ = std::size_t(end - bytes_.data()); }

    std::string take()
    {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    std::size_t used_ = 0;
};

// Copies UTF-8 text, each line break that the document holds as a character (the
// paragraph separator, and the line separator where it is one) as CR LF; returns
// the end of what it wrote.
char *copyWithCrLf(const char *from, const char *end, char *to, bool lineSeparatorsBreak)
{
    for (;;) {
        const auto *lead =
            static_cast<const char *>(std::memchr(from, '\xE2', std::size_t(end - from)));
        const bool isBreak = lead && end - lead >= 3 && lead[1] == '\x80' &&
                             (lead[2] == '\xA9' || (lineSeparatorsBreak && lead[2] == '\xA8'));
        const char *keptEnd = !lead ? end : (isBreak ? lead : lead + 1);
        std::memcpy(to, from, std::size_t(keptEnd - from));
        to += keptEnd - from;
        if (!lead)
            return to;
        if (isBreak) {
            *to++ = '\r';
            *to++ = '\n';
            from = lead + 3;
        } else {
            from = lead + 1;
        }
    }
}

// Characters turned into UTF-8 at a time: a slice's bytes are copied on at once.
constexpr qsizetype sliceChars = qsizetype{1} << 14;

// Appends text as UTF-8, its line breaks as CR LF, a slice at a time. Each slice
// as QString::toUtf8() makes it (a lone surrogate becomes "?"), and no slice ends
// inside a surrogate pair.
void appendWithCrLf(ByteSink &sink, QStringView text, bool lineSeparatorsBreak)
{
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = std::min(sliceChars, text.size() - at);
        if (at + length < text.size() && text[at + length - 1].isHighSurrogate())
            --length;
        const QByteArray utf8 = text.mid(at, length).toUtf8();
        char *out = sink.room(std::size_t(utf8.size()));
        sink.wroteUpTo(copyWithCrLf(utf8.constData(), utf8.constData() + utf8.size(), out,
                                    lineSeparatorsBreak));
        at += length;
    }
}

} // namespace

QString paneText(const QPlainTextEdit *pane)
{
    finishPaneFill(pane);
    // Blocks are separated by the paragraph separator in the raw text; toPlainText()
    // would also turn no-break spaces into spaces.
    QString text = pane->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (linesPacked(pane))
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

std::string paneBytes(const QPlainTextEdit *pane)
{
    finishPaneFill(pane);
    const QTextDocument *document = pane->document();
    const bool separatorsBreak = linesPacked(pane);
    // Each break takes at most one byte more than its character, and lines count
    // breaks; a slice's UTF-8 may ask for some room more.
    ByteSink sink(std::size_t(document->characterCount()) + std::size_t(document->lineCount()) +
                  3 * std::size_t(sliceChars));
    if (document->blockCount() > document->characterCount() / shortParagraphChars) {
        // Short paragraphs: copying the whole text once costs less than one copy of
        // each paragraph.
        appendWithCrLf(sink, document->toRawText(), separatorsBreak);
        return sink.take();
    }
    // Paragraph by paragraph, so that the whole text is never held once more as
    // UTF-16 on the way.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin()) {
            char *out = sink.room(2);
            *out++ = '\r';
            *out++ = '\n';
            sink.wroteUpTo(out);
        }
        appendWithCrLf(sink, block.text(), separatorsBreak);
    }
    return sink.take();
}

void forEachPaneUtf8Piece(const QPlainTextEdit *pane,
                          const std::function<void(std::string_view)> &take, qsizetype pieceChars)
{
    finishPaneFill(pane);
    const QTextDocument *document = pane->document();
    const bool separatorsBreak = linesPacked(pane);
    QString gathered;
    std::string utf8;
    // Whole characters only: a slice never ends between the halves of a pair.
    const auto handOver = [&](QStringView text) {
        for (qsizetype at = 0; at < text.size();) {
            qsizetype length = std::min(pieceChars, text.size() - at);
            if (at + length < text.size() && text[at + length - 1].isHighSurrogate())
                --length;
            QString slice = text.mid(at, length).toString();
            if (separatorsBreak)
                slice.replace(QChar::LineSeparator, QLatin1Char('\n'));
            utf8 = slice.toStdString();
            take(utf8);
            at += length;
        }
    };
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            gathered += QLatin1Char('\n');
        gathered += block.text();
        if (gathered.size() >= pieceChars) {
            handOver(gathered);
            gathered.clear();
        }
    }
    handOver(gathered);
}

void forEachPaneTextPart(const QPlainTextEdit *pane,
                         const std::function<void(const QString &part, bool last)> &take,
                         qsizetype partChars)
{
    finishPaneFill(pane);
    const bool separatorsBreak = linesPacked(pane);
    QString part;
    const auto handOver = [&](bool last) {
        if (separatorsBreak)
            part.replace(QChar::LineSeparator, QLatin1Char('\n'));
        take(part, last);
        part.clear();
    };
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        part += block.text();
        if (!block.next().isValid())
            break;
        part += QLatin1Char('\n');
        if (part.size() >= partChars)
            handOver(false);
    }
    handOver(true);
}

QString textFromUtf8(std::string_view utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString paneTextFromBytes(std::string_view bytes)
{
    return textFromUtf8(withLfBreaks(bytes));
}

void setPaneText(QPlainTextEdit *pane, const QString &text)
{
    {
        const QSignalBlocker blocker(pane);
        pane->setPlainText(text);
    }
    pane->document()->setModified(false);
}

void setPaneTextFromUtf8(QPlainTextEdit *pane, std::string_view utf8, std::size_t chunkBytes)
{
    PaneFiller filler(pane, utf8.size(), holdsLineSeparator(utf8));
    for (std::size_t at = 0; at < utf8.size(); at += chunkBytes)
        filler.add(utf8.substr(at, chunkBytes));
    filler.finish();
}

Utf8Pieces utf8Pieces(std::string &&text, std::size_t pieceBytes)
{
    const std::string whole = std::move(text);
    Utf8Pieces pieces;
    pieces.reserve(whole.size() / pieceBytes + 1);
    for (std::size_t at = 0; at < whole.size(); at += pieceBytes)
        pieces.emplace_back(whole, at, pieceBytes);
    return pieces;
}

void setPaneTextFromUtf8(QPlainTextEdit *pane, Utf8Pieces &&pieces)
{
    std::size_t bytes = 0;
    bool holdsSeparator = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        bytes += pieces[i].size();
        holdsSeparator = holdsSeparator ||
                         holdsLineSeparator(pieces[i], i > 0 ? pieces[i - 1] : std::string_view());
    }
    PaneFiller filler(pane, bytes, holdsSeparator);
    for (std::string &piece : pieces) {
        filler.add(piece);
        std::string().swap(piece); // in the pane now
    }
    filler.finish();
    pieces.clear();
}

QString charactersPaneBreaks(std::string_view utf8)
{
    // U+2029, U+FDD0 and U+FDD1 in UTF-8.
    static constexpr std::string_view breaking[] = {"\xE2\x80\xA9", "\xEF\xB7\x90", "\xEF\xB7\x91"};
    QString found;
    for (const std::string_view c : breaking)
        if (utf8.find(c) != std::string_view::npos)
            found += textFromUtf8(c);
    return found;
}

QString charactersPaneBreaks(const QString &text)
{
    // Besides CR and LF, which are line breaks anyway, the text document starts a
    // new block at the paragraph separator and at its own two frame markers.
    static constexpr char16_t breaking[] = {u'\u2029', u'\uFDD0', u'\uFDD1'};
    QString found;
    for (const char16_t c : breaking)
        if (text.contains(QChar(c)))
            found += QChar(c);
    return found;
}

void setPaneBytes(QPlainTextEdit *pane, std::string_view bytes)
{
    // A piece at a time, each piece's line breaks made the pane's own on the way: no
    // second copy of the whole text, as bytes or as a QString.
    setPaneTextFromUtf8(pane, bytes);
}

bool paneIsEmpty(const QPlainTextEdit *pane)
{
    return pane->document()->isEmpty();
}

} // namespace quiffle
