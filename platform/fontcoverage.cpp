#include "fontcoverage.h"

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

namespace quiffle {

bool fontsShow(const QFont &font, const QString &letters)
{
    // Laid out as a pane lays it out, so the system's stand-in fonts take their part;
    // a letter that none of them has gets glyph 0, the empty box.
    QTextLayout layout(letters, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

} // namespace quiffle
