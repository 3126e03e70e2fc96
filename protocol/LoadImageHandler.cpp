#include "protocol/LoadImageHandler.h"

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"

int LoadImageHandler::doRes(const std::string& url, std::vector<char>* body) {
    EventCenter* events = EventCenter::getInstance();
    // An empty answer is no picture; cached, it would stand in for the picture for good.
    if (!body || body->empty()) {
        tv::Log::warning("LoadImageHandler: empty picture from %s", url.c_str());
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
    events->exeImageLoaded(EventCenter::kLoadImageSuccess, url);
    return 1;
}

std::string LoadImageHandler::cachePath(const std::string& url) {
    std::string name = url;
    Url2Filename(name);
    return tv::FileUtils::getInstance()->writablePath() + name;
}
