#pragma once

#include <map>
#include <mutex>
#include <string>

namespace tv::demo {

// Pictures uploaded to the server, kept in memory and served under /images/ beside the
// fixtures' own, under names of their own ("upload-3.png"). Shared by the server's threads.
class PictureShelf {
public:
    static constexpr size_t kMaxPictures = 64;

    // The name the picture is served under; "" for bytes that are no PNG or JPEG picture. The
    // oldest goes when the shelf is full.
    std::string put(const std::string& bytes);
    bool get(const std::string& name, std::string& bytes, std::string& contentType) const;

private:
    struct Picture {
        std::string bytes;
        std::string contentType;
    };

    mutable std::mutex m_mutex;
    std::map<std::string, Picture> m_pictures;
    std::map<int, std::string> m_order;
    int m_next = 1;
};

}  // namespace tv::demo
