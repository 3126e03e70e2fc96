/*
 * Judges picture addresses by their extension and copies a cached download into a folder of kept
 * pictures, named after the cache file.
 */
#include "wardrobe/PictureFiles.h"

#include "app/ImageCachePath.h"
#include "platform/engine/FileUtils.h"

bool PictureFiles::isJpgOrPng(const std::string& url) {
    // The text after the last dot decides: "a.b.png" gives "png", while "a.png?x=1" gives
    // "png?x=1" and is refused.
    const size_t dot = url.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string extension = url.substr(dot + 1);
    return extension == "jpg" || extension == "png";
}

std::string PictureFiles::keptPath(const std::string& url) {
    const std::string cached = ImageCachePath::pathFor(url);
    const size_t slash = cached.rfind('/');
    return tv::FileUtils::getInstance()->writablePath() + kKeptFolder +
           (slash == std::string::npos ? cached : cached.substr(slash + 1));
}

bool PictureFiles::keep(const std::string& url) {
    tv::FileUtils* files = tv::FileUtils::getInstance();
    const std::string cached = ImageCachePath::pathFor(url);
    std::string bytes;
    // An empty cache file counts as a failure, so no empty copy is written.
    if (!isJpgOrPng(url) || !files->isFileExist(cached) || !files->readFile(cached, bytes) ||
        bytes.empty())
        return false;
    return files->createDirectory(files->writablePath() + kKeptFolder) &&
           files->writeStringToFile(bytes, keptPath(url));
}
