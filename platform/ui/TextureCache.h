#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/engine/Geometry.h"
#include "platform/ui/DecodeLimits.h"
#include "platform/ui/PictureStore.h"

namespace tv {

class Image;
class Texture;

// Textures by the full path of their file, shared by everyone who shows the same picture. The
// cache holds one reference to each texture; whoever keeps a texture retains it, so a texture
// dropped from the cache lives on while a node still shows it. Main thread only.
//
// Bounds. A picture file is decoded no larger than the screen can show: no side beyond the
// director's design size, or beyond the size a widget asks for when it knows it; the texture
// keeps the file's natural size for layout and fitting. The textures the cache alone holds stay
// within a memory budget: past it the least recently used of them go. Below the cache, the
// picture store keeps recently decoded pixels within the same budget, so a screen entered again
// decodes nothing; a texture and the store share one buffer of pixels.
class TextureCache {
public:
    static constexpr size_t kDefaultMemoryBudget = PictureStore::kDefaultBudget;
    static constexpr float kDefaultScreenWidth = 720;
    static constexpr float kDefaultScreenHeight = 1280;

    static TextureCache* getInstance();
    static void destroyInstance();

    // The cached texture of a resource name or absolute path, loaded on first use. Null (with
    // a warning) for a missing or undecodable picture. `shownAt` is the size the caller draws
    // the picture at, when it knows it: the picture need not be decoded larger than that.
    Texture* load(const std::string& nameOrPath);
    Texture* load(const std::string& nameOrPath, const Size& shownAt);
    // A picture made in memory under `key`; a texture already under that key is replaced.
    Texture* add(const std::string& key, const Image& image);
    // Pixels just decoded from the file at `path` (by whoever wrote it), taken into the picture
    // store so that its first showing decodes nothing.
    void rememberDecoded(const std::string& path, Image&& image);
    // Null when nothing is cached under the name.
    Texture* find(const std::string& nameOrPath) const;
    // Decodes the file again into its cached texture (so holders show the new picture), or loads
    // it when it was not cached. A file that can no longer be decoded leaves the cache.
    Texture* reload(const std::string& nameOrPath);

    void remove(const Texture* texture);
    void removeKey(const std::string& nameOrPath);
    void removeAll();
    // Drops every texture that nobody but the cache holds.
    void removeUnused();
    size_t count() const { return m_textures.size(); }

    // Applies to the textures only the cache holds and to the picture store below it.
    void setMemoryBudget(size_t bytes);
    size_t memoryBudget() const { return m_budget; }
    // Pixel bytes of every cached texture, held elsewhere or not.
    size_t bytes() const { return m_bytes; }
    PictureStore& pictureStore() { return m_store; }

    // How far a picture shown at `shownAt` (zero: unknown) is decoded.
    static DecodeLimits limitsFor(const Size& shownAt);

    ~TextureCache();

private:
    struct Slot {
        Texture* texture = nullptr;
        std::list<std::string>::iterator use;
    };

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::string keyFor(const std::string& nameOrPath) const;
    // Takes over the caller's reference.
    Texture* adopt(const std::string& key, Texture* texture);
    // Pixels of the file at `path` for a picture shown at `shownAt`, from the store or decoded.
    bool picturePixels(const std::string& path, const Size& shownAt, PictureStore::Picture& out);
    bool isEnoughFor(const Texture& texture, const Size& shownAt) const;
    void touch(Slot& slot);
    void erase(std::unordered_map<std::string, Slot>::iterator slot);
    void trim();

    std::unordered_map<std::string, Slot> m_textures;
    // Keys, most recently used first.
    std::list<std::string> m_uses;
    size_t m_bytes = 0;
    size_t m_budget = kDefaultMemoryBudget;
    PictureStore m_store;
};

}  // namespace tv
