/*
 * Hands out one shared texture per key and keeps the total within a byte budget where it can.
 * load() tries the held textures, then the decoded pixels in m_store, and reads the file last. The
 * map m_textures, the list m_uses (latest use first) and the sum m_bytes describe the same set and
 * must change together, which adopt() and erase() do for single entries. The cache owns one
 * reference to each texture, so a higher count means someone else holds it, and trim() and
 * removeUnused() pass it over.
 */
#include "platform/ui/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

namespace tv {
namespace {

// Returns the pointer by reference so that getInstance() and destroyInstance() can both assign it.
TextureCache*& sharedCache() {
    static TextureCache* cache = nullptr;
    return cache;
}

// Not autoreleased: the cache's reference is the first one, so removeUnused can tell at once.
Texture* makeTexture(const Image& image) {
    auto* texture = new Texture();
    if (texture->replace(image)) return texture;
    // No autorelease pool knows this texture, so it must be released here or it would leak.
    texture->release();
    return nullptr;
}

Texture* makeTexture(const PictureStore::Picture& picture) {
    auto* texture = new Texture();
    if (texture->replacePixels(picture.width, picture.height, picture.pixelWidth,
                               picture.pixelHeight, picture.pixels)) {
        return texture;
    }
    texture->release();
    return nullptr;
}

// A side in whole pixels, bounded by the screen. On a 1280 screen 300.2 gives 301, 3000 gives
// 1280, and zero (size unknown) gives 1280; the result is at least 1.
int sideFor(float shownAt, float screen) {
    const float side = shownAt > 0 ? std::min(shownAt, screen) : screen;
    return std::max(1, int(std::ceil(side)));
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!sharedCache()) {
        sharedCache() = new TextureCache();
        ProcessState::created("TextureCache", &TextureCache::destroyInstance);
    }
    return sharedCache();
}

void TextureCache::destroyInstance() {
    delete sharedCache();
    // With the pointer cleared, a later getInstance() makes a new cache instead of returning the
    // deleted one.
    sharedCache() = nullptr;
}

TextureCache::~TextureCache() { removeAll(); }

DecodeLimits TextureCache::limitsFor(const Size& shownAt) {
    // Before any director exists (tools, early tests) the default design size holds.
    const Size screen = Director::hasInstance() ? Director::getInstance()->designSize()
                                                : Size(kDefaultScreenWidth, kDefaultScreenHeight);
    return DecodeLimits::within(sideFor(shownAt.width, screen.width),
                                sideFor(shownAt.height, screen.height));
}

// A key already held is taken as it stands, so pictures added under a made-up key are found
// without a file search.
std::string TextureCache::keyFor(const std::string& nameOrPath) const {
    if (m_textures.count(nameOrPath)) return nameOrPath;
    return FileUtils::getInstance()->fullPathForFilename(nameOrPath);
}

// Moves the key to the front of the use list; the iterator in the slot stays valid because splice
// only relinks.
void TextureCache::touch(Slot& slot) { m_uses.splice(m_uses.begin(), m_uses, slot.use); }

// Takes over the caller's reference to the texture. If the key is in use, the old texture loses
// the cache's reference but lives on for those who still hold it. The path is set to the key
// because load() and reload() go from a texture back to its slot through path().
Texture* TextureCache::adopt(const std::string& key, Texture* texture) {
    if (!texture) return nullptr;
    texture->setPath(key);
    auto found = m_textures.find(key);
    if (found != m_textures.end()) {
        // The old size has to be read before the release, which may destroy the texture.
        m_bytes -= found->second.texture->byteSize();
        found->second.texture->release();
        found->second.texture = texture;
        touch(found->second);
    } else {
        m_uses.push_front(key);
        m_textures.emplace(key, Slot{texture, m_uses.begin()});
    }
    m_bytes += texture->byteSize();
    trim();
    return texture;
}

// Fills `out` from the store when it has a fitting picture for this file stamp and these limits,
// else by decoding the file. The stamp is taken before decoding, so a file that changes meanwhile
// is stored under its earlier stamp. Without a stamp the picture is decoded but not stored.
bool TextureCache::picturePixels(const std::string& path, const Size& shownAt,
                                 PictureStore::Picture& out) {
    const DecodeLimits limits = limitsFor(shownAt);
    PictureStore::Stamp stamp;
    const bool stamped = PictureStore::stampOf(path, stamp);
    if (stamped) {
        if (const PictureStore::Picture* stored =
                m_store.find(path, stamp, limits.maxWidth, limits.maxHeight)) {
            // Copies the sizes and shares the pixel buffer.
            out = *stored;
            return true;
        }
    }
    Image image;
    if (!image.loadFile(path, limits)) {
        // A file that no longer decodes should not leave an older picture behind in the store.
        m_store.forget(path);
        return false;
    }
    // The sizes are read first, since the next step moves the pixels out of the image.
    out = PictureStore::Picture{nullptr, image.sourceWidth(), image.sourceHeight(), image.width(),
                                image.height()};
    out.pixels = Texture::rgbaOf(std::move(image));
    if (stamped) m_store.put(path, stamp, out);
    return true;
}

// A reduced texture is enough when each side reaches the smaller of its natural side and the
// limit. With a limit of 800, a picture 2000 wide held at 500 falls short, while one 600 wide
// needs only its 600.
bool TextureCache::isEnoughFor(const Texture& texture, const Size& shownAt) const {
    if (!texture.isReduced()) return true;
    const DecodeLimits limits = limitsFor(shownAt);
    return texture.pixelWidth() >= std::min(texture.width(), limits.maxWidth) &&
           texture.pixelHeight() >= std::min(texture.height(), limits.maxHeight);
}

Texture* TextureCache::load(const std::string& nameOrPath) { return load(nameOrPath, Size()); }

Texture* TextureCache::load(const std::string& nameOrPath, const Size& shownAt) {
    if (Texture* cached = find(nameOrPath)) {
        touch(m_textures.find(cached->path())->second);
        if (isEnoughFor(*cached, shownAt)) return cached;
        // Shown larger than it was decoded for: every holder gets the sharper pixels.
        PictureStore::Picture picture;
        if (picturePixels(cached->path(), shownAt, picture)) {
            // Taking the old size off and adding the current one back keeps the sum right even if
            // the new pixels are refused. When the file cannot be decoded, the cached texture is
            // returned with the pixels it had.
            m_bytes -= cached->byteSize();
            cached->replacePixels(picture.width, picture.height, picture.pixelWidth,
                                  picture.pixelHeight, picture.pixels);
            m_bytes += cached->byteSize();
            trim();
        }
        return cached;
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(nameOrPath);
    if (path.empty()) {
        Log::warning("TextureCache: picture %s not found", nameOrPath.c_str());
        return nullptr;
    }
    PictureStore::Picture picture;
    if (!picturePixels(path, shownAt, picture)) return nullptr;
    return adopt(path, makeTexture(picture));
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
    if (key.empty()) {
        Log::warning("TextureCache: a picture needs a key");
        return nullptr;
    }
    return adopt(key, makeTexture(image));
}

// Puts pixels decoded elsewhere into the store without making a texture; a later load() of the
// path can then skip decoding. An empty image, or a file that gives no stamp, is dropped silently.
void TextureCache::rememberDecoded(const std::string& path, Image&& image) {
    PictureStore::Stamp stamp;
    if (image.isEmpty() || !PictureStore::stampOf(path, stamp)) return;
    PictureStore::Picture picture{nullptr, image.sourceWidth(), image.sourceHeight(), image.width(),
                                  image.height()};
    picture.pixels = Texture::rgbaOf(std::move(image));
    m_store.put(path, stamp, std::move(picture));
}

// Does not count as a use, so looking a texture up leaves the eviction order alone.
Texture* TextureCache::find(const std::string& nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const auto found = m_textures.find(keyFor(nameOrPath));
    return found == m_textures.end() ? nullptr : found->second.texture;
}

Texture* TextureCache::reload(const std::string& nameOrPath) {
    Texture* cached = find(nameOrPath);
    if (!cached) return load(nameOrPath);
    // A copy, because removeKey() below may destroy the texture that owns the string.
    const std::string path = cached->path();
    // Forces a fresh decode; the stored picture could otherwise be served again.
    m_store.forget(path);
    PictureStore::Picture picture;
    // A texture decoded for a small widget stays that small; any other is bounded by the screen.
    const Size shownAt = cached->isReduced()
                             ? Size(float(cached->pixelWidth()), float(cached->pixelHeight()))
                             : Size();
    if (!picturePixels(path, shownAt, picture) ||
        !cached->replacePixels(picture.width, picture.height, picture.pixelWidth,
                               picture.pixelHeight, picture.pixels)) {
        removeKey(path);
        return nullptr;
    }
    // The byte count is made afresh: the old pixels went with the replacement.
    m_bytes = 0;
    for (const auto& [key, slot] : m_textures) m_bytes += slot.texture->byteSize();
    trim();
    return cached;
}

// Reads everything it needs from the slot before the map entry goes, and releases last, when the
// books are already in order.
void TextureCache::erase(std::unordered_map<std::string, Slot>::iterator slot) {
    Texture* dropped = slot->second.texture;
    m_bytes -= dropped->byteSize();
    m_uses.erase(slot->second.use);
    m_textures.erase(slot);
    dropped->release();
}

void TextureCache::remove(const Texture* texture) {
    for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry) {
        // Only the address is compared; the texture passed in is not read.
        if (entry->second.texture != texture) continue;
        erase(entry);
        return;
    }
}

void TextureCache::removeKey(const std::string& nameOrPath) {
    const auto found = m_textures.find(keyFor(nameOrPath));
    if (found != m_textures.end()) erase(found);
}

void TextureCache::removeAll() {
    // The map is emptied before any release, so code run by a texture's destruction would find an
    // empty cache. Decoded pictures in m_store stay.
    auto textures = std::move(m_textures);
    m_textures.clear();
    m_uses.clear();
    m_bytes = 0;
    for (auto& entry : textures) entry.second.texture->release();
}

void TextureCache::removeUnused() {
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        // Taken beforehand, as erase() invalidates the current iterator but no other.
        auto next = std::next(entry);
        if (entry->second.texture->referenceCount() <= 1) erase(entry);
        entry = next;
    }
}

// The same figure is passed on to the store of decoded pictures; textures over a lowered budget
// are dropped at once where possible.
void TextureCache::setMemoryBudget(size_t bytes) {
    m_budget = bytes;
    m_store.setBudget(bytes);
    trim();
}

// Walks from the least recent use towards the front and stops once the sum fits. If the remaining
// textures are all held elsewhere, the cache stays over budget.
void TextureCache::trim() {
    if (m_bytes <= m_budget) return;
    // Oldest first; textures that a node still holds stay.
    for (auto use = m_uses.end(); use != m_uses.begin() && m_bytes > m_budget;) {
        --use;
        const auto slot = m_textures.find(*use);
        if (slot->second.texture->referenceCount() > 1) continue;
        ++use;  // past it first: erase() drops its key from the list
        erase(slot);
    }
}

}  // namespace tv
