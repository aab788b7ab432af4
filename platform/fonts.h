// The Windows faces the program names, mapped to faces a Linux desktop has.
#pragma once

namespace quiffle {

// MS Sans Serif and Arial to Liberation Sans, Courier New to Liberation Mono,
// Comic Sans MS to Comic Neue. The names the user chose are still what is stored.
void RegisterFontSubstitutes();

} // namespace quiffle
