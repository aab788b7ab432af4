// What a screen reader learns of a checkable menu item: that it can be ticked, and
// whether it is. Qt's bridge to the Linux readers shows such an item as a plain
// one, ticked or not, which leaves the user guessing that it can be ticked at all.
#pragma once

namespace quiffle {

// Makes Qt describe every checkable item of a menu (outside an exclusive group) as
// a check box. Safe to call more than once.
void installCheckableMenuItemAccessibility();

} // namespace quiffle
