#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace tv::demo {

// Pictures the client uploaded (a diary's real-life photo), served under /images/ with the
// fixture pictures. Only PNG and JPEG bytes are taken; the oldest go once the store is full.
class UploadedPhotos {
public:
    static constexpr size_t kMaxPhotos = 64;
    static constexpr size_t kMaxBytes = 64u << 20;

    // The picture's new name, or "" when the bytes are no PNG or JPEG picture.
    std::string add(const std::string& bytes);
    bool read(const std::string& name, std::string& bytes, std::string& contentType) const;

    // "image/png", "image/jpeg", or "" for anything else.
    static std::string typeOf(const std::string& bytes);

private:
    struct Photo {
        std::string name;
        std::string bytes;
        std::string contentType;
    };

    mutable std::mutex m_mutex;
    std::deque<Photo> m_photos;
    size_t m_bytes = 0;
    int m_next = 1;
};

}  // namespace tv::demo
