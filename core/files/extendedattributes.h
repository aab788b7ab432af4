// Extended attributes carried from a file to the file that replaces it. POSIX ACLs
// are among them (system.posix_acl_access), so a replaced file grants exactly the
// access the old one did.
#pragma once

#include "core/files/systemcalls.h"

namespace quiffle {

// Gives `to` the extended attributes of `from`, and no others. False, with errno
// set, where one of them cannot be read or set (a file system without them, a
// security label only a privileged process may set).
bool copyExtendedAttributes(SystemCalls &calls, int from, int to);

} // namespace quiffle
