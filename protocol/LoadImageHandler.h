#pragma once

#include <string>
#include <vector>

// Writes a downloaded picture into the image cache and tells the views waiting for it.
class LoadImageHandler {
public:
    // 1 when the picture was stored. A body that is no picture within the decoding limits, or
    // that cannot be stored, is reported as a failed download, so the waiting views drop the URL
    // and may ask for it again.
    int doRes(const std::string& url, std::vector<char>* body);

    // The cache file of a URL in the writable directory.
    static std::string cachePath(const std::string& url);
};
