/*
 * Builds a picture's cache path from its URL, shortening long names.
 */
#include "app/ImageCachePath.h"

#include "app/GlobalUtils.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Sha256.h"

std::string ImageCachePath::nameFor(const std::string& url) {
    std::string name = url;
    Url2Filename(name);
    if (name.size() <= kMaxNameBytes) return name;
    // Leaves room for the dash and digest: 200 - 32 - 1 = 167 bytes at most.
    size_t prefix = kMaxNameBytes - kDigestChars - 1;
    // The prefix ends between two characters.
    while (prefix > 0 && (static_cast<unsigned char>(name[prefix]) & 0xC0) == 0x80) --prefix;
    return name.substr(0, prefix) + "-" + tv::Sha256::hex(url).substr(0, kDigestChars);
}

std::string ImageCachePath::pathFor(const std::string& url) {
    return tv::FileUtils::getInstance()->writablePath() + nameFor(url);
}
