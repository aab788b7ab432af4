// The settings file's location rule.
#include "core/settings/settingslocation.h"

#include <array>

namespace quiffle {

std::string folderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string settingsFilePath(std::string_view executablePath)
{
    const std::size_t nameStart = folderOf(executablePath).size();
    const std::size_t dot = executablePath.rfind('.');
    // A dot before nameStart belongs to a folder: in "/opt/app.d/tool" the dot is at 8 and the
    // name starts at 11, so ".ini" is appended and nothing is cut.
    const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
    return std::string(executablePath.substr(0, hasExtension ? dot : executablePath.size())) +
           ".ini";
}

std::string configHome(std::string_view xdgConfigHome, std::string_view home)
{
    // A relative value is invalid by the XDG rule and is ignored.
    std::string folder = !xdgConfigHome.empty() && xdgConfigHome.front() == '/'
                             ? std::string(xdgConfigHome)
                             : std::string(home) + "/.config";
    // Stopping at one character keeps the root folder "/" from becoming empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

bool isSystemProgramFolder(std::string_view folder)
{
    // The final slashes make only whole folder names match, so "/usrdata/" is no system folder;
    // folder must therefore end in "/", as folderOf returns it.
    constexpr std::array<std::string_view, 4> systemRoots{"/usr/", "/bin/", "/sbin/", "/lib/"};
    for (std::string_view root : systemRoots)
        if (folder.substr(0, root.size()) == root)
            return true;
    return false;
}

std::string settingsFileLocation(std::string_view executablePath, bool executableFolderWritable,
                                 std::string_view configHome)
{
    std::string besideExecutable = settingsFilePath(executablePath);
    const std::string folder = folderOf(executablePath);
    if (executableFolderWritable && !isSystemProgramFolder(folder))
        return besideExecutable;
    // settingsFilePath never cuts into the folder part, so besideExecutable still begins with
    // folder and the rest is the bare name: "/usr/bin/tool" with "/home/u/.config" gives
    // "/home/u/.config/quiffle/tool.ini".
    const std::string fileName = besideExecutable.substr(folder.size());
    std::string base(configHome);
    if (base.empty() || base.back() != '/')
        base += '/';
    return base + "quiffle/" + fileName;
}

} // namespace quiffle
