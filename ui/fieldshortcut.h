// A choice whose access key leads into the field it goes with, as a caption's key
// leads to its buddy: Alt+F on "Fixed:" picks the fixed seed and puts the cursor in
// the seed's field, where the user goes next.
#pragma once

class QAbstractButton;
class QWidget;

namespace quiffle {

// Once `choice`'s access key has checked it, the field takes the focus. Clicks and
// arrow keys keep the focus on the choice, as they always do.
void leadAccessKeyToField(QAbstractButton *choice, QWidget *field);

} // namespace quiffle
