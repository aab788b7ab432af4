#include "panetext.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

namespace quiffle {

std::string PaneBytes(const QPlainTextEdit *pane)
{
    // Blocks are separated by the paragraph separator in the raw text.
    const QString raw = pane->document()->toRawText();
    const QByteArray utf8 = raw.toUtf8();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(utf8.size()) +
                  static_cast<std::size_t>(pane->blockCount()));
    static constexpr char paragraph[] = "\xE2\x80\xA9"; // U+2029 in UTF-8
    const std::string_view all(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = all.find(paragraph, from);
        if (at == std::string_view::npos) {
            bytes.append(all.substr(from));
            return bytes;
        }
        bytes.append(all.substr(from, at - from));
        bytes.append("\r\n");
        from = at + 3;
    }
}

QString PaneTextFromBytes(std::string_view bytes)
{
    std::string lines;
    lines.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            lines += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            lines += c;
        }
    }
    return QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()));
}

void SetPaneText(QPlainTextEdit *pane, const QString &text)
{
    {
        const QSignalBlocker blocker(pane);
        pane->setPlainText(text);
    }
    pane->document()->setModified(false);
}

bool PaneIsEmpty(const QPlainTextEdit *pane)
{
    return pane->document()->isEmpty();
}

} // namespace quiffle
