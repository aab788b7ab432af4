// Where the file writer keeps its work files when the target's own folder takes no
// new file (a read-only folder holding a file the user may write).
#pragma once

#include <string>
#include <vector>

namespace quiffle {

// In order of preference: $XDG_STATE_HOME/quiffle (default ~/.local/state/quiffle),
// created private when missing, then /var/tmp. Both outlive a restart, unlike /tmp,
// so a copy of a file's previous text kept there survives a power cut.
std::vector<std::string> spareFolders();

} // namespace quiffle
