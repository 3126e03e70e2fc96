#pragma once

#include <string>
#include <vector>

#include "app/ImageDownloader.h"

namespace tvtest {

// Records the picture downloads screens start instead of sending them.
class AppRecordingDownloader : public ImageDownloader {
public:
    void loadImage(const std::string& url) override { m_urls.push_back(url); }
    const std::vector<std::string>& urls() const { return m_urls; }
    void clear() { m_urls.clear(); }

private:
    std::vector<std::string> m_urls;
};

}  // namespace tvtest
