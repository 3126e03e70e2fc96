/*
 * Names each uploaded picture and keeps it in a queue, newest at the back, until newer ones push
 * it out; reading searches the queue by name. One mutex covers the queue and the counter.
 */
#include "tools/demo-server/UploadStore.h"

#include <algorithm>

namespace tv::demo {
namespace {

bool isPng(const std::string& bytes) { return bytes.rfind("\x89PNG", 0) == 0; }

}  // namespace

bool UploadStore::isPicture(const std::string& bytes) {
    return isPng(bytes) || bytes.rfind("\xFF\xD8", 0) == 0;
}

std::string UploadStore::keep(const std::string& prefix, std::string bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Anything that is not a PNG is labelled JPEG, so callers check the bytes first. The kind is
    // taken before the bytes are moved away.
    const bool png = isPng(bytes);
    Upload upload{prefix + "-" + std::to_string(++m_next) + (png ? ".png" : ".jpg"),
                  std::move(bytes), png ? "image/png" : "image/jpeg"};
    m_uploads.push_back(std::move(upload));
    // The 51st upload drops the oldest, whose name is then no longer found.
    if (m_uploads.size() > kKept) m_uploads.pop_front();
    return m_uploads.back().name;
}

bool UploadStore::read(const std::string& name, std::string& bytes,
                       std::string& contentType) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_uploads.begin(), m_uploads.end(),
                                    [&name](const Upload& upload) { return upload.name == name; });
    if (found == m_uploads.end()) return false;
    bytes = found->bytes;
    contentType = found->contentType;
    return true;
}

}  // namespace tv::demo
