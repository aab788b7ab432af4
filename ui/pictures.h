// The pictures the windows show, compiled into the program from ui/pictures.qrc.
#pragma once

#include <QIcon>

namespace quiffle {

// Makes the pictures reachable under ":/pictures/". The windows call it before
// they use one: the ui library is static, so nothing else would keep the pictures
// in the linked program. Calling it again does nothing.
void loadPictures();

// The program's icon, drawn for 32 pixels and for larger sizes.
QIcon programIcon();

} // namespace quiffle
