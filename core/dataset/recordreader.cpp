#include "core/dataset/recordreader.h"

namespace quiffle::dataset {

namespace {

// Large enough that a read costs little beside the records it brings.
constexpr std::size_t blockBytes = 1 << 20;

} // namespace

bool RecordReader::next(ReadPiece &piece)
{
    for (;;) {
        const std::string_view pending = std::string_view(buffer_).substr(start_);
        if (!pending.empty()) {
            Cut cut = splitter_.next(pending, atEnd_);
            if (cut.length != 0) {
                piece.bytes = pending.substr(0, cut.length);
                piece.isRecord = cut.record;
                piece.line = line_;
                piece.fault = std::move(cut.fault);
                piece.faultLine = cut.faultLine;
                piece.hasLineEnd = piece.bytes.back() == '\n' || piece.bytes.back() == '\r';
                if (piece.hasLineEnd)
                    crlf_ = piece.bytes.ends_with("\r\n");
                piece.crlf = crlf_;
                line_ += cut.lines;
                start_ += cut.length;
                return true;
            }
        } else if (atEnd_) {
            return false;
        }
        // The pending record needs more input: keep it at the front and read on. Once a
        // huge record has gone, its memory goes too.
        buffer_.erase(0, start_);
        start_ = 0;
        if (buffer_.capacity() > 4 * blockBytes && buffer_.size() < blockBytes)
            buffer_.shrink_to_fit();
        const std::size_t kept = buffer_.size();
        buffer_.resize(kept + blockBytes);
        const std::size_t n = input_.read({buffer_.data() + kept, blockBytes});
        buffer_.resize(kept + n);
        atEnd_ = n == 0;
    }
}

} // namespace quiffle::dataset
