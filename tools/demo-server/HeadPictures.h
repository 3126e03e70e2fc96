#pragma once

#include <map>
#include <mutex>
#include <string>

namespace tv::demo {

// The head picture each user last saved, served under /images/ with the fixture pictures. A new
// one gets a new name, so no cached copy of the old one is shown for it. Only PNG and JPEG bytes
// are taken. Shared by the server's threads.
class HeadPictures {
public:
    static constexpr size_t kMaxBytes = 4u << 20;

    // The picture's name, or "" when the bytes are no PNG or JPEG picture or too large.
    std::string save(int userId, const std::string& bytes);
    // "" when the user saved none.
    std::string nameOf(int userId) const;
    bool read(const std::string& name, std::string& bytes, std::string& contentType) const;

    // "image/png", "image/jpeg", or "" for anything else.
    static std::string typeOf(const std::string& bytes);

private:
    struct Head {
        std::string name;
        std::string bytes;
        std::string contentType;
    };

    mutable std::mutex m_mutex;
    std::map<int, Head> m_heads;
    int m_version = 1;
};

}  // namespace tv::demo
