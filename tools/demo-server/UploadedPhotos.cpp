/*
 * Takes in pictures recognised by their first bytes and hands them out again by name, within a
 * limit on count and on total bytes. The queue, the byte total and the counter change together
 * under one mutex.
 */
#include "tools/demo-server/UploadedPhotos.h"

namespace tv::demo {

std::string UploadedPhotos::typeOf(const std::string& bytes) {
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) return "image/png";
    if (bytes.rfind("\xFF\xD8\xFF", 0) == 0) return "image/jpeg";
    return "";
}

std::string UploadedPhotos::add(const std::string& bytes) {
    const std::string type = typeOf(bytes);
    if (type.empty() || bytes.size() > kMaxBytes) return "";
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string name =
        "upload-" + std::to_string(m_next++) + (type == "image/png" ? ".png" : ".jpg");
    // Makes room before adding: with 64 photos held, one goes and the new one is again the 64th. A
    // single picture never exceeds kMaxBytes, so an empty store can take it.
    while (!m_photos.empty() &&
           (m_photos.size() >= kMaxPhotos || m_bytes + bytes.size() > kMaxBytes)) {
        m_bytes -= m_photos.front().bytes.size();
        m_photos.pop_front();
    }
    m_photos.push_back({name, bytes, type});
    m_bytes += bytes.size();
    return name;
}

bool UploadedPhotos::read(const std::string& name, std::string& bytes,
                          std::string& contentType) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Photo& photo : m_photos) {
        if (photo.name != name) continue;
        bytes = photo.bytes;
        contentType = photo.contentType;
        return true;
    }
    return false;
}

}  // namespace tv::demo
