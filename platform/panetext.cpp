#include "panetext.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

#include "core/text/textfile.h"

namespace quiffle {

QString paneText(const QPlainTextEdit *pane)
{
    // Blocks are separated by the paragraph separator in the raw text; toPlainText()
    // would also turn no-break spaces into spaces.
    QString text = pane->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

std::string paneBytes(const QPlainTextEdit *pane)
{
    return withCrLfBreaks(paneText(pane).toStdString());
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

namespace {

// Fills the pane from the pieces that next(piece) hands over while it returns true.
template <class Next> void fillPane(QPlainTextEdit *pane, Next &&next)
{
    setPaneText(pane, QString());
    QTextDocument *document = pane->document();
    const QSignalBlocker blocker(pane);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // One decoder for all pieces: it carries a character cut at a piece's end
    // over to the next, and keeps a byte-order mark at the start as a character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    std::string_view piece;
    while (next(piece))
        cursor.insertText(
            decoder.decode(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size()))));
    cursor.insertText(decoder.decode(QByteArrayView())); // a cut character at the very end
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
    pane->setTextCursor(QTextCursor(document));
}

} // namespace

void setPaneTextFromUtf8(QPlainTextEdit *pane, std::string_view utf8, std::size_t chunkBytes)
{
    std::size_t at = 0;
    fillPane(pane, [&](std::string_view &piece) {
        if (at >= utf8.size())
            return false;
        piece = utf8.substr(at, chunkBytes);
        at += chunkBytes;
        return true;
    });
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
    std::size_t next = 0;
    fillPane(pane, [&](std::string_view &piece) {
        if (next > 0)
            Utf8Pieces::value_type().swap(pieces[next - 1]); // in the pane now
        if (next == pieces.size())
            return false;
        piece = pieces[next++];
        return true;
    });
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
    // A piece at a time: no second copy of the whole text as a QString, and the
    // pane's setPlainText would also walk the whole document once more to set its
    // character format.
    setPaneTextFromUtf8(pane, withLfBreaks(bytes));
}

bool paneIsEmpty(const QPlainTextEdit *pane)
{
    return pane->document()->isEmpty();
}

} // namespace quiffle
