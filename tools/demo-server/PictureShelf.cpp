/*
 * Takes in picture bytes, gives them a name and hands back copies by that name. The kind is judged
 * by the leading signature bytes alone, and it decides both the content type and the extension.
 * The map by name and the map by number describe the same pictures, so they change together under
 * one lock.
 */
#include "tools/demo-server/PictureShelf.h"

namespace tv::demo {
namespace {

bool startsWith(const std::string& bytes, const char* magic, size_t length) {
    return bytes.size() >= length && bytes.compare(0, length, magic, length) == 0;
}

}  // namespace

std::string PictureShelf::put(const std::string& bytes) {
    Picture picture;
    std::string extension;
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) {
        picture.contentType = "image/png";
        extension = ".png";
    } else if (startsWith(bytes, "\xFF\xD8\xFF", 3)) {
        picture.contentType = "image/jpeg";
        extension = ".jpg";
    } else {
        return "";
    }
    picture.bytes = bytes;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Numbers only grow, so the first entry of m_order is the oldest picture: with 64 held, the
    // next put drops upload-1. Its name is read from m_order, so that entry must go last.
    if (m_pictures.size() >= kMaxPictures && !m_order.empty()) {
        m_pictures.erase(m_order.begin()->second);
        m_order.erase(m_order.begin());
    }
    const int number = m_next++;
    const std::string name = "upload-" + std::to_string(number) + extension;
    m_pictures[name] = std::move(picture);
    m_order[number] = name;
    return name;
}

bool PictureShelf::get(const std::string& name, std::string& bytes,
                       std::string& contentType) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pictures.find(name);
    if (found == m_pictures.end()) return false;
    bytes = found->second.bytes;
    contentType = found->second.contentType;
    return true;
}

}  // namespace tv::demo
