/*
 * Lists a folder's pictures afresh for each request and picks one by a running index, so the
 * position is remembered as a number and not as a file name.
 */
#include "platform/host/PictureFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tv {
namespace {

namespace fs = std::filesystem;

// Iterated with error codes throughout: a folder that vanishes midway just ends the list.
std::vector<std::string> listPictures(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        // Kept apart from the loop's error code, so one unreadable entry is skipped without ending
        // the listing.
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        if (!PictureFolder::isPicture(it->path().filename().string())) continue;
        const fs::path path = fs::absolute(it->path(), entryError);
        if (!entryError) paths.push_back(path.string());
    }
    // Directory order is unspecified. Sorting compares bytes, so B.png comes before a.png.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

bool PictureFolder::isPicture(const std::string& fileName) {
    std::string extension = fs::path(fileName).extension().string();
    // IMG.JPG thus counts as a picture. The unsigned char matters because tolower is undefined for
    // negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::string PictureFolder::next() {
    const std::vector<std::string> pictures = listPictures(m_folder);
    if (pictures.empty()) return {};
    // With two pictures the index runs 0, 1, then 2 wraps to 0; a folder that has shrunk wraps the
    // same way.
    if (m_next >= pictures.size()) m_next = 0;
    return pictures[m_next++];
}

}  // namespace tv
