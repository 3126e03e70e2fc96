#pragma once

#include <map>
#include <mutex>
#include <string>

namespace tv::demo {

class UploadStore;

// Which uploaded picture is each user's head: the last one saved, kept with the other uploads
// and served with them. A new one gets a new name, so no cached copy of the old one is shown for
// it. Only PNG and JPEG bytes are taken. Shared by the server's threads.
class HeadPictures {
public:
    static constexpr size_t kMaxBytes = 4u << 20;

    // The picture's name, or "" when the bytes are no PNG or JPEG picture or too large.
    std::string save(int userId, const std::string& bytes, UploadStore& uploads);
    // "" when the user saved none.
    std::string nameOf(int userId) const;

private:
    mutable std::mutex m_mutex;
    std::map<int, std::string> m_names;
};

}  // namespace tv::demo
