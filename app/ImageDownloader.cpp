/*
 * Keeps one process-wide, non-owning pointer to the current downloader, null until one is
 * installed.
 */
#include "app/ImageDownloader.h"

namespace {

ImageDownloader*& installedSlot() {
    static ImageDownloader* installed = nullptr;
    return installed;
}

}  // namespace

ImageDownloader* ImageDownloader::get() { return installedSlot(); }

void ImageDownloader::install(ImageDownloader* downloader) { installedSlot() = downloader; }
