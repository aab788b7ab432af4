// Whether the installed fonts can show a text's letters at all.
#pragma once

class QFont;
class QString;

namespace quiffle {

// True when each of `letters` is drawn with a glyph of its own, from `font` or from
// the font the system puts in for a letter it lacks; false when one of them would
// show as an empty box because no installed font has it.
bool fontsShow(const QFont &font, const QString &letters);

} // namespace quiffle
