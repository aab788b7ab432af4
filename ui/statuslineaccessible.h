// What a screen reader learns of a status line: its text, as the name of a line
// that has none of its own and as the readable text of every line.
#pragma once

namespace quiffle {

// Makes Qt describe every StatusLine by its text. Safe to call more than once.
void installStatusLineAccessibility();

} // namespace quiffle
