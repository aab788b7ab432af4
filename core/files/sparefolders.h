// Where the file writer keeps its work files when the target's own folder takes no
// new file (a read-only folder holding a file the user may write), and where the
// records of kept copies of a file's previous text live.
#pragma once

#include <string>
#include <vector>

namespace quiffle {

// $XDG_STATE_HOME/quiffle (default ~/.local/state/quiffle), created private when
// missing if create says so; empty when neither variable gives an absolute path.
std::string ownStateFolder(bool create);

// In order of preference: the own state folder, then a private folder of the user's
// in /var/tmp ("/var/tmp/quiffle-<uid>", mode 0700), so that the name of a copy kept
// there tells other users nothing of the document. Both outlive a restart, unlike
// /tmp, so a copy of a file's previous text kept there survives a power cut.
std::vector<std::string> spareFolders();

// Makes a spare folder ready for use when it is first needed: false when it cannot be
// made, or when the shared one is not the user's own, shut to everyone else.
bool readySpareFolder(const std::string &folder);

} // namespace quiffle
