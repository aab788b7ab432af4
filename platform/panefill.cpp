#include "panefill.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "platform/layoutmemory.h"
#include "platform/panelayout.h"
#include "platform/panetext.h"

namespace quiffle {

namespace {

constexpr std::string_view lineSeparatorUtf8 = "\xE2\x80\xA8";

} // namespace

bool holdsLineSeparator(std::string_view utf8, std::string_view before)
{
    if (utf8.find(lineSeparatorUtf8) != std::string_view::npos)
        return true;
    // One cut between the two pieces: the end of one and the start of the other.
    const std::size_t tail = std::min<std::size_t>(before.size(), lineSeparatorUtf8.size() - 1);
    const std::size_t head = std::min<std::size_t>(utf8.size(), lineSeparatorUtf8.size() - 1);
    std::string seam(before.substr(before.size() - tail));
    seam += utf8.substr(0, head);
    return seam.find(lineSeparatorUtf8) != std::string::npos;
}

void BreakPacker::pack(QString &piece)
{
    // The piece starts with what was held back; after it may come the LF of a
    // CR LF that the last piece cut.
    const qsizetype heldSize = std::exchange(held_, QString()).size();
    if (afterCr_ && piece.size() > heldSize && piece[heldSize] == u'\n')
        piece.remove(heldSize, 1);
    afterCr_ = afterCr_ && piece.size() == heldSize;
    const bool wasHeld = heldSize > 0;
    const qsizetype size = piece.size();
    if (size == 0)
        return;
    char16_t *text = reinterpret_cast<char16_t *>(piece.data());
    const QStringView view(piece);
    // Each line moves down over the breaks dropped before it: what is read lies at
    // or after what is written, so the searches see the piece as it came.
    qsizetype read = wasHeld ? 1 : 0;
    qsizetype written = read;
    qsizetype separator = wasHeld ? 0 : -1; // where the last break went, not yet decided
    qsizetype nextCr = -2;                  // -2: not looked for yet; -1: none left
    qsizetype nextLf = -2;
    for (;;) {
        if (nextCr != -1 && nextCr < read)
            nextCr = view.indexOf(u'\r', read);
        if (nextLf != -1 && nextLf < read)
            nextLf = view.indexOf(u'\n', read);
        const qsizetype lineBreak =
            nextCr < 0 ? nextLf : (nextLf < 0 ? nextCr : std::min(nextCr, nextLf));
        const qsizetype line = (lineBreak < 0 ? size : lineBreak) - read;
        if (written != read && line > 0)
            std::memmove(text + written, text + read, std::size_t(line) * sizeof(char16_t));
        // A line the piece cuts off may yet be too long for the paragraph: its
        // break waits for the next piece, unless it is too long already.
        if (lineBreak < 0 && separator >= 0 && limit_ > 0 && paragraph_ + 1 + line <= limit_) {
            held_ = piece.mid(separator, written + line - separator);
            piece.truncate(separator);
            return;
        }
        if (separator >= 0)
            decide(text[separator], line);
        written += line;
        paragraph_ += line;
        if (lineBreak < 0)
            break;
        read = lineBreak + 1;
        if (text[lineBreak] == u'\r') {
            if (read == size)
                afterCr_ = true;
            else if (text[read] == u'\n')
                ++read;
        }
        separator = written++;
    }
    piece.truncate(written);
}

QString BreakPacker::flush()
{
    if (!held_.isEmpty()) {
        decide(reinterpret_cast<char16_t *>(held_.data())[0], held_.size() - 1);
        paragraph_ += held_.size() - 1;
    }
    return std::exchange(held_, QString());
}

void BreakPacker::decide(char16_t &separator, qsizetype nextLine)
{
    if (limit_ > 0 && paragraph_ + 1 + nextLine <= limit_) {
        separator = u'\u2028';
        ++paragraph_;
        ++lines_;
        return;
    }
    separator = u'\n';
    ended_.push_back(lines_);
    paragraph_ = 0;
    lines_ = 1;
}

// A packed paragraph leaves room for some typing before it is too long for Qt's own
// layout and is laid out as a long paragraph.
constexpr qsizetype packedParagraphChars = PaneLayout::longBlockChars - 256;

PaneFiller::PaneFiller(QPlainTextEdit *pane, std::size_t bytes, bool holdsSeparator)
    : pane_(pane), layout_(dynamic_cast<PaneLayout *>(pane->document()->documentLayout())),
      big_(bytes >= packedTextBytes), packed_(layout_ && big_ && !holdsSeparator),
      // One decoder for all pieces: it carries a character cut at a piece's end
      // over to the next, and keeps a byte-order mark at the start as a character.
      decoder_(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom),
      packer_(packed_ ? packedParagraphChars : 0)
{
    setPaneText(pane, QString());
    QTextDocument *document = pane->document();
    end_ = QTextCursor(document);
    // The pane's cursor stays at the start while the text goes in after it: what
    // the pane lays out and shows follows its cursor.
    QTextCursor start(document);
    start.setKeepPositionOnInsert(true);
    pane->setTextCursor(start);
    if (packed_)
        layout_->beginPackedFill();
}

void PaneFiller::add(std::string_view piece)
{
    // Decoded after what the packer held back, into one string made for both.
    const QString &held = packer_.held();
    const QByteArrayView bytes(piece.data(), static_cast<qsizetype>(piece.size()));
    QString text(held.size() + decoder_.requiredSpace(bytes.size()), Qt::Uninitialized);
    QChar *start = text.data();
    std::copy(held.cbegin(), held.cend(), start);
    const QChar *end = decoder_.appendToBuffer(start + held.size(), bytes);
    text.truncate(end - start);
    packer_.pack(text);
    insert(text);
}

void PaneFiller::insert(const QString &text)
{
    if (text.isEmpty())
        return;
    // The pieces up to the next flush are one edit: the document's layout and its
    // watchers see them together.
    if (!batch_) {
        batch_ = true;
        batchStart_ = end_.block();
        QTextDocument *document = pane_->document();
        undo_ = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        end_.beginEditBlock();
    }
    const QSignalBlocker blocker(pane_);
    end_.insertText(text);
}

void PaneFiller::flush()
{
    if (!batch_)
        return;
    batch_ = false;
    {
        const QSignalBlocker blocker(pane_);
        end_.endEditBlock();
        if (packed_) {
            std::vector<int> lines = packer_.takeEnded();
            lines.push_back(packer_.linesOfLast());
            layout_->countedLines(batchStart_, end_.block(), lines);
        }
    }
    QTextDocument *document = pane_->document();
    document->setUndoRedoEnabled(undo_);
    document->setModified(false);
}

void PaneFiller::finish()
{
    add(std::string_view()); // lets the decoder end a character cut at the very end
    insert(packer_.flush());
    flush();
    abandon();
    showStart();
    // The pieces decoded on the way lie free among the text's memory, where the
    // heap does not give them back by itself (a fifth of a 20 MB text's).
    if (big_)
        KeepFreedMemory::giveBackUnlessKept();
}

void PaneFiller::showStart()
{
    // Once only: a cursor the pane has since is the user's.
    if (pane_->textCursor().keepPositionOnInsert())
        pane_->setTextCursor(QTextCursor(pane_->document()));
}

void PaneFiller::abandon()
{
    if (batch_) {
        batch_ = false;
        end_.endEditBlock();
        pane_->document()->setUndoRedoEnabled(undo_);
    }
    if (packed_)
        layout_->endPackedFill();
}

namespace {

// A fill that goes on between turns of the event loop: a child of its pane.
class SlicedFill : public QObject
{
public:
    SlicedFill(QPlainTextEdit *pane, std::shared_ptr<const std::string> text,
               std::string_view shown);

    bool ended() const { return ended_; }
    // Adds the rest at once.
    void finishNow() { addSlice(true); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Adds pieces until the slice is used up (or, `all`, until the text is in).
    void addSlice(bool all);
    // The text is in (whole: the fill is finished) or was replaced.
    void end(bool whole);

    // The flags first: the filler's set-up empties the pane, and what that change
    // calls may already ask this fill, a child of the pane, whether it has ended.
    bool adding_ = false;
    bool ending_ = false;
    bool ended_ = false;
    QPointer<QPlainTextEdit> pane_;
    std::shared_ptr<const std::string> text_;
    std::string_view rest_;
    PaneFiller filler_;
    QTimer next_;
};

// Pieces a slice adds, each costing a few milliseconds.
constexpr std::size_t pieceBytes = std::size_t{1} << 20;
// What a big text shows at once: the first screen and more. A later slice gives
// the event loop its turn within the time the panes' layout slices take.
constexpr std::size_t firstBytes = std::size_t{64} << 10;
constexpr std::chrono::milliseconds sliceTime{PaneLayout::sliceMilliseconds};

SlicedFill::SlicedFill(QPlainTextEdit *pane, std::shared_ptr<const std::string> text,
                       std::string_view shown)
    : QObject(pane), pane_(pane), text_(std::move(text)), rest_(shown),
      filler_(pane, shown.size(), holdsLineSeparator(shown))
{
    next_.setSingleShot(true);
    next_.setInterval(0);
    connect(&next_, &QTimer::timeout, this, [this] { addSlice(false); });
    // Whatever else changes the text replaces it: the rest is not wanted then.
    connect(pane->document(), &QTextDocument::contentsChange, this, [this] {
        if (!adding_ && !ending_)
            end(false);
    });
    // A user who turns to the pane gets all of it.
    pane->installEventFilter(this);
    pane->viewport()->installEventFilter(this);
    // A text that is not big goes in at once.
    const std::string_view first =
        rest_.substr(0, shown.size() < packedTextBytes ? shown.size() : firstBytes);
    adding_ = true;
    filler_.add(first);
    filler_.flush();
    adding_ = false;
    rest_.remove_prefix(first.size());
    filler_.showStart();
    if (rest_.empty())
        end(true);
    else
        next_.start();
}

void SlicedFill::addSlice(bool all)
{
    if (ending_)
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + sliceTime;
    adding_ = true;
    bool first = true;
    while (!rest_.empty() && (all || first || Clock::now() < deadline)) {
        const std::string_view piece = rest_.substr(0, pieceBytes);
        filler_.add(piece);
        rest_.remove_prefix(piece.size());
        first = false;
    }
    filler_.flush();
    adding_ = false;
    if (rest_.empty())
        end(true);
    else
        next_.start();
}

void SlicedFill::end(bool whole)
{
    ending_ = true;
    next_.stop();
    if (pane_) {
        pane_->removeEventFilter(this);
        pane_->viewport()->removeEventFilter(this);
    }
    rest_ = {};
    // The last of the text still goes in as the fill's own.
    adding_ = true;
    if (whole)
        filler_.finish();
    else
        filler_.abandon();
    adding_ = false;
    ended_ = true;
    text_.reset();
    deleteLater();
}

bool SlicedFill::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::FocusIn:
        finishNow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

SlicedFill *pendingFill(const QPlainTextEdit *pane)
{
    for (QObject *child : pane->children())
        if (auto *fill = dynamic_cast<SlicedFill *>(child); fill && !fill->ended())
            return fill;
    return nullptr;
}

} // namespace

void fillPaneInSlices(QPlainTextEdit *pane, std::shared_ptr<const std::string> text,
                      std::string_view shown)
{
    // An earlier fill ends as the new one empties the pane.
    new SlicedFill(pane, std::move(text), shown);
}

void finishPaneFill(const QPlainTextEdit *pane)
{
    if (SlicedFill *fill = pendingFill(pane))
        fill->finishNow();
}

bool paneFilling(const QPlainTextEdit *pane)
{
    return pendingFill(pane) != nullptr;
}

} // namespace quiffle
