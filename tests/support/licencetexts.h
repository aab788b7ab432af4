// English as people write it: the licence texts every Debian machine has, one
// after another. Empty where the folder is missing.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quiffle::reference {

inline std::string licenceTexts()
{
    std::string texts;
    const std::filesystem::path folder = "/usr/share/common-licenses";
    std::error_code missing;
    for (const auto &entry : std::filesystem::directory_iterator(folder, missing)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        texts.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

} // namespace quiffle::reference
