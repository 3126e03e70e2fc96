#pragma once

#include <cstddef>
#include <string>

// Where a downloaded picture is cached: the writable directory and the address with every ":"
// and "/" replaced by "_". A name longer than kMaxNameBytes (so long that the file system, or
// the temporary name of an atomic write, would refuse it) keeps a readable prefix and ends in
// "-" and a digest of the whole address; shorter names stay as they are, so caches written
// before keep working.
class ImageCachePath {
public:
    // File names may have 255 bytes; an atomic write adds ".tmp.<pid>.<n>" for a while.
    static constexpr size_t kMaxNameBytes = 200;
    static constexpr size_t kDigestChars = 32;

    static std::string nameFor(const std::string& url);
    static std::string pathFor(const std::string& url);
};
