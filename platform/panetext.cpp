#include "panetext.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextDocument>

#include "core/textfile.h"

namespace quiffle {

QString PaneText(const QPlainTextEdit *pane)
{
    // Blocks are separated by the paragraph separator in the raw text; toPlainText()
    // would also turn no-break spaces into spaces.
    QString text = pane->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

std::string PaneBytes(const QPlainTextEdit *pane)
{
    return withCrLfBreaks(PaneText(pane).toStdString());
}

QString TextFromUtf8(std::string_view utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString PaneTextFromBytes(std::string_view bytes)
{
    return TextFromUtf8(withLfBreaks(bytes));
}

void SetPaneText(QPlainTextEdit *pane, const QString &text)
{
    {
        const QSignalBlocker blocker(pane);
        pane->setPlainText(text);
    }
    pane->document()->setModified(false);
}

QString CharactersPaneBreaks(const QString &text)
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

void SetPaneBytes(QPlainTextEdit *pane, std::string_view bytes)
{
    SetPaneText(pane, PaneTextFromBytes(bytes));
}

bool PaneIsEmpty(const QPlainTextEdit *pane)
{
    return pane->document()->isEmpty();
}

} // namespace quiffle
