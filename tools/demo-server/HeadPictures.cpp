/*
 * Stores a user's picture through UploadStore and remembers the returned name per user; the
 * picture's bytes are not kept here.
 */
#include "tools/demo-server/HeadPictures.h"

#include "tools/demo-server/TextChecks.h"
#include "tools/demo-server/UploadStore.h"

namespace tv::demo {

std::string HeadPictures::save(int userId, const std::string& bytes, UploadStore& uploads) {
    if (!TextChecks::isPicture(bytes) || bytes.size() > kMaxBytes) return "";
    const std::string name = uploads.keep("head-" + std::to_string(userId), bytes);
    // Taken after the upload is stored, so nameOf never waits for that work.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_names[userId] = name;
    return name;
}

std::string HeadPictures::nameOf(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_names.find(userId);
    return found == m_names.end() ? std::string() : found->second;
}

}  // namespace tv::demo
