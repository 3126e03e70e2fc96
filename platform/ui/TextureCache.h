#pragma once

#include <string>
#include <unordered_map>

namespace tv {

class Image;
class Texture;

// Textures by the full path of their file, shared by everyone who shows the same picture. The
// cache holds one reference to each texture; whoever keeps a texture retains it, so a texture
// dropped from the cache lives on while a node still shows it. Main thread only; independent
// of the director.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The cached texture of a resource name or absolute path, loaded on first use. Null (with
    // a warning) for a missing or undecodable picture.
    Texture* load(const std::string& nameOrPath);
    // A picture made in memory under `key`; a texture already under that key is replaced.
    Texture* add(const std::string& key, const Image& image);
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

    ~TextureCache();

private:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::string keyFor(const std::string& nameOrPath) const;
    // Takes over the caller's reference.
    Texture* adopt(const std::string& key, Texture* texture);

    std::unordered_map<std::string, Texture*> m_textures;
};

}  // namespace tv
