/*
 * Copies a message and closes it with a stop where needed.
 */
#include "core/windows/messages.h"

namespace quiffle {

std::string withFinalStop(std::string_view message)
{
    std::string text(message);
    // The cast makes bytes from 0x80 up sort after "." even where char is signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace quiffle
