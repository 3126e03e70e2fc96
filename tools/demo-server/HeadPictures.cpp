#include "tools/demo-server/HeadPictures.h"

namespace tv::demo {

std::string HeadPictures::typeOf(const std::string& bytes) {
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) return "image/png";
    if (bytes.rfind("\xFF\xD8\xFF", 0) == 0) return "image/jpeg";
    return "";
}

std::string HeadPictures::save(int userId, const std::string& bytes) {
    const std::string type = typeOf(bytes);
    if (type.empty() || bytes.size() > kMaxBytes) return "";
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string name = "head-" + std::to_string(userId) + "-" + std::to_string(m_version++) +
                             (type == "image/png" ? ".png" : ".jpg");
    m_heads[userId] = {name, bytes, type};
    return name;
}

std::string HeadPictures::nameOf(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_heads.find(userId);
    return found == m_heads.end() ? std::string() : found->second.name;
}

bool HeadPictures::read(const std::string& name, std::string& bytes,
                        std::string& contentType) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [userId, head] : m_heads) {
        if (head.name != name) continue;
        bytes = head.bytes;
        contentType = head.contentType;
        return true;
    }
    return false;
}

}  // namespace tv::demo
