#include "platform/ui/TextureCache.h"

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

namespace tv {
namespace {

TextureCache*& sharedCache() {
    static TextureCache* cache = nullptr;
    return cache;
}

// Not autoreleased: the cache's reference is the first one, so removeUnused can tell at once.
Texture* makeTexture(const Image& image) {
    auto* texture = new Texture();
    if (texture->replace(image)) return texture;
    texture->release();
    return nullptr;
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
    sharedCache() = nullptr;
}

TextureCache::~TextureCache() { removeAll(); }

std::string TextureCache::keyFor(const std::string& nameOrPath) const {
    if (m_textures.count(nameOrPath)) return nameOrPath;
    return FileUtils::getInstance()->fullPathForFilename(nameOrPath);
}

Texture* TextureCache::adopt(const std::string& key, Texture* texture) {
    if (!texture) return nullptr;
    texture->setPath(key);
    auto found = m_textures.find(key);
    if (found != m_textures.end()) {
        found->second->release();
        found->second = texture;
    } else {
        m_textures.emplace(key, texture);
    }
    return texture;
}

Texture* TextureCache::load(const std::string& nameOrPath) {
    if (Texture* cached = find(nameOrPath)) return cached;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(nameOrPath);
    if (path.empty()) {
        Log::warning("TextureCache: picture %s not found", nameOrPath.c_str());
        return nullptr;
    }
    Image image;
    if (!image.loadFile(path)) return nullptr;
    return adopt(path, makeTexture(image));
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
    if (key.empty()) {
        Log::warning("TextureCache: a picture needs a key");
        return nullptr;
    }
    return adopt(key, makeTexture(image));
}

Texture* TextureCache::find(const std::string& nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const auto found = m_textures.find(keyFor(nameOrPath));
    return found == m_textures.end() ? nullptr : found->second;
}

Texture* TextureCache::reload(const std::string& nameOrPath) {
    Texture* cached = find(nameOrPath);
    if (!cached) return load(nameOrPath);
    Image image;
    if (!image.loadFile(cached->path()) || !cached->replace(image)) {
        removeKey(cached->path());
        return nullptr;
    }
    return cached;
}

void TextureCache::remove(const Texture* texture) {
    for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry) {
        if (entry->second != texture) continue;
        Texture* dropped = entry->second;
        m_textures.erase(entry);
        dropped->release();
        return;
    }
}

void TextureCache::removeKey(const std::string& nameOrPath) {
    const auto found = m_textures.find(keyFor(nameOrPath));
    if (found == m_textures.end()) return;
    Texture* dropped = found->second;
    m_textures.erase(found);
    dropped->release();
}

void TextureCache::removeAll() {
    auto textures = std::move(m_textures);
    m_textures.clear();
    for (auto& entry : textures) entry.second->release();
}

void TextureCache::removeUnused() {
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        if (entry->second->referenceCount() > 1) {
            ++entry;
            continue;
        }
        Texture* dropped = entry->second;
        entry = m_textures.erase(entry);
        dropped->release();
    }
}

}  // namespace tv
