#pragma once

#include <cstddef>
#include <string>

namespace tv {

// Hands out the picture files of a folder one after the other, in name order, starting again after
// the last. The folder is read on every call, so pictures added later are seen.
class PictureFolder {
public:
    explicit PictureFolder(std::string folder) : m_folder(std::move(folder)) {}

    // The full path of the next picture, or "" when the folder holds none.
    std::string next();

    static bool isPicture(const std::string& fileName);

private:
    std::string m_folder;
    size_t m_next = 0;
};

}  // namespace tv
