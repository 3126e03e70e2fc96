#include "protocol/LoadImageHandler.h"

#include <utility>

#include "app/EventCenter.h"
#include "app/ImageCachePath.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextureCache.h"

int LoadImageHandler::doRes(const std::string& url, std::vector<char>* body) {
    EventCenter* events = EventCenter::getInstance();
    // An empty answer is no picture; cached, it would stand in for the picture for good.
    if (!body || body->empty()) {
        tv::Log::warning("LoadImageHandler: empty picture from %s", url.c_str());
        events->exeImageLoaderr(EventCenter::kLoadImageFail, url);
        return 0;
    }
    // Only a picture is cached: an error page, JSON, an undecodable or over-large body would
    // stand in for the picture for good. The decoded pixels serve the first showing.
    tv::Image picture;
    const auto* bytes = reinterpret_cast<const uint8_t*>(body->data());
    if (!picture.loadData(bytes, body->size(), url, tv::TextureCache::limitsFor(tv::Size()))) {
        tv::Log::warning("LoadImageHandler: %s is no picture; not cached", url.c_str());
        events->exeImageLoaderr(EventCenter::kLoadImageFail, url);
        return 0;
    }
    const std::string path = cachePath(url);
    // Written atomically: a reader never sees half a picture.
    if (!tv::FileUtils::getInstance()->writeBytes(body->data(), body->size(), path)) {
        tv::Log::warning("LoadImageHandler: cannot write %s", path.c_str());
        events->exeImageLoaderr(EventCenter::kLoadImageFail, url);
        return 0;
    }
    tv::TextureCache::getInstance()->rememberDecoded(path, std::move(picture));
    events->exeImageLoaded(EventCenter::kLoadImageSuccess, url);
    return 1;
}

std::string LoadImageHandler::cachePath(const std::string& url) {
    return ImageCachePath::pathFor(url);
}
