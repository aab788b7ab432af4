// The pane font on Qt: the Windows faces the program names mapped to faces a Linux
// desktop has, and the font value turned into a QFont plus a text colour.
#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "core/font/font.h"

class QWidget;

namespace quiffle {

// MS Sans Serif and Arial to Liberation Sans, Courier New to Liberation Mono,
// Comic Sans MS to Comic Neue. The names the user chose are still what is stored.
void registerFontSubstitutes();

// The screen's pixels per inch, by which points and pixel heights convert.
int screenPixelsPerInch();

// The QFont for a font value. The family keeps the chosen name (Qt finds its
// substitute); a height beyond what can be drawn is shown at the largest size.
QFont toQFont(const Font &font);

// The colour a font value draws in: RGB values as they are, system colours from the
// palette, anything else the palette's text colour.
QColor textColor(std::int32_t color, const QPalette &palette);

// Gives a pane the font and its colour, so that whatever draws the pane's text
// (the screen, the printer) finds both on the pane.
void applyPaneFont(QWidget *pane, const Font &font);

} // namespace quiffle
