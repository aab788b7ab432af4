#include "panetext.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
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

QString PaneTextFromBytes(std::string_view bytes)
{
    return QString::fromStdString(withLfBreaks(bytes));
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
