#include "scriptwatch.h"

#include <algorithm>

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

#include "core/text/scripts.h"
#include "platform/fontcoverage.h"

namespace quiffle {

namespace {

// A huge text is looked at in pieces spread over it: its scripts run through it in
// words and lines, so a few thousand characters find them at a cost that does not
// grow with the text.
constexpr int samplePieces = 64;
constexpr int pieceCharacters = 64;

// Character by character: a cursor would lay out the paragraph it stands in, and a
// paragraph may hold millions of letters.
QString textBetween(const QTextDocument *document, int from, int to)
{
    QString text;
    text.reserve(to - from);
    for (int position = from; position < to; ++position)
        text += document->characterAt(position);
    return text;
}

QString sampleOf(const QTextDocument *document, int from, int to)
{
    if (to - from <= samplePieces * pieceCharacters)
        return textBetween(document, from, to);
    QString sample;
    const qint64 step = (to - from) / samplePieces;
    for (int i = 0; i < samplePieces; ++i) {
        const int start = from + static_cast<int>(i * step);
        sample += textBetween(document, start, start + pieceCharacters);
    }
    return sample;
}

} // namespace

ScriptWatch::ScriptWatch(QPlainTextEdit *pane, std::function<void(const QStringList &)> onMissing)
    : QObject(pane), fontsShow(quiffle::fontsShow), pane_(pane), onMissing_(std::move(onMissing)),
      later_(new QTimer(this))
{
    // Looked at once the text is in: a file arrives in many pieces.
    later_->setSingleShot(true);
    later_->setInterval(0);
    connect(later_, &QTimer::timeout, this, [this] { look(); });
    connect(pane->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { arrived(position, added); });
}

void ScriptWatch::arrived(int position, int added)
{
    if (added <= 0 || (ignoring && ignoring()))
        return;
    from_ = from_ < 0 ? position : std::min(from_, position);
    to_ = std::max(to_, position + added);
    later_->start();
}

void ScriptWatch::look()
{
    const QTextDocument *document = pane_->document();
    const int end = std::min(to_, document->characterCount() - 1);
    const int from = std::exchange(from_, -1);
    to_ = -1;
    if (from < 0 || from >= end)
        return;
    const QString sample = sampleOf(document, from, end);
    QStringList missing;
    for (const ScriptLetters &script : scriptsOfLetters(sample.toStdString()))
        if (!shows(pane_->font(), script.name, QString::fromStdString(script.letters)))
            missing << QString::fromStdString(script.name);
    if (!missing.isEmpty())
        onMissing_(missing);
}

bool ScriptWatch::shows(const QFont &font, const std::string &script, const QString &letters)
{
    const auto key = std::make_pair(font.key(), script);
    const auto found = known_.find(key);
    if (found != known_.end())
        return found->second;
    const bool shown = fontsShow(font, letters);
    known_.emplace(key, shown);
    return shown;
}

} // namespace quiffle
