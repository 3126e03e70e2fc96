#pragma once

#include <string>

// Where screens send their picture downloads. The request transport installs itself here at
// start-up; a download it finishes is written to the image cache and announced through
// EventCenter::exeImageLoaded, a failed one through EventCenter::exeImageLoaderr.
class ImageDownloader {
public:
    virtual ~ImageDownloader() = default;

    // Starts the download of `url` (queued, without the waiting indicator).
    virtual void loadImage(const std::string& url) = 0;

    // The installed downloader (not owned), or null.
    static ImageDownloader* get();
    // The installer keeps `downloader` alive while it is installed; null uninstalls.
    static void install(ImageDownloader* downloader);
};
