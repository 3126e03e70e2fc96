#pragma once

#include <deque>
#include <mutex>
#include <string>

namespace tv::demo {

// Pictures the clients uploaded, kept in memory under names of their own so that the address
// the server answers with can be fetched like a fixture picture. Only the latest ones are
// kept. Shared by the server's threads.
class UploadStore {
public:
    static constexpr size_t kKept = 50;

    // The name the picture is kept under: `prefix`, a number and ".png" or ".jpg".
    std::string keep(const std::string& prefix, std::string bytes);
    // True for the bytes of a PNG or a JPEG picture, the only uploads kept.
    static bool isPicture(const std::string& bytes);
    bool read(const std::string& name, std::string& bytes, std::string& contentType) const;

private:
    struct Upload {
        std::string name;
        std::string bytes;
        std::string contentType;
    };

    mutable std::mutex m_mutex;
    std::deque<Upload> m_uploads;
    int m_next = 0;
};

}  // namespace tv::demo
