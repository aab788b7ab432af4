/*
 * Replaces the running process with the worksheet helper in its own folder, and comes back only to
 * report that the helper could not be run.
 */
#include "worksheethandover.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

#include "core/settings/settingslocation.h"
#include "files.h"
#include "run.h"

namespace quiffle::cli {

std::string worksheetHelperPath()
{
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    // readlink() gives -1 on failure, which leaves an empty path here.
    self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return folderOf(self) + "quiffle-worksheet";
}

int handOverWorksheet(char **argv)
{
    const std::string helper = worksheetHelperPath();
    argv[0] = const_cast<char *>(helper.c_str());
    ::execv(helper.c_str(), argv);
    // Saved at once, since the output below may change errno.
    const int error = errno;
    std::cerr << "quiffle-cli: worksheets are made by " << quoteName(helper)
              << ", which cannot be run: " << std::strerror(error) << '\n';
    return exitIoFailure;
}

} // namespace quiffle::cli
