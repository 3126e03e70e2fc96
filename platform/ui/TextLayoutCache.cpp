/*
 * Keeps laid-out texts in a list ordered by last use, with a map from key to list position for
 * lookup. The map's iterators point into the list, so both must change together.
 */
#include "platform/ui/TextLayoutCache.h"

#include <cstring>

#include "platform/ui/TextLayout.h"

namespace tv {
namespace {

// Copies the raw bytes of a value, so it suits only plain values such as numbers and enums, not
// strings or pointers.
template <class T>
void appendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

TextLayoutCache& TextLayoutCache::instance() {
    static TextLayoutCache cache;
    return cache;
}

std::string TextLayoutCache::keyOf(const std::string& text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + style.fontName.size() + 40);
    appendBytes(key, style.fontSize);
    appendBytes(key, style.area.width);
    appendBytes(key, style.area.height);
    appendBytes(key, style.hAlign);
    appendBytes(key, style.vAlign);
    appendBytes(key, style.outline);
    appendBytes(key, style.outlineSize);
    // The length keeps name and text apart: font "A" with text "BC" must not share a key with font
    // "AB" and text "C".
    appendBytes(key, style.fontName.size());
    key += style.fontName;
    key += text;
    return key;
}

std::shared_ptr<const TextLayout> TextLayoutCache::get(const std::string& text,
                                                       const TextStyle& style) {
    TextLayoutCache& cache = instance();
    std::string key = keyOf(text, style);
    const auto found = cache.m_byKey.find(key);
    if (found != cache.m_byKey.end()) {
        // Splicing relinks the entry without moving it, so the iterator in the map stays valid.
        cache.m_entries.splice(cache.m_entries.begin(), cache.m_entries, found->second);
        return found->second->layout;
    }
    auto layout = std::make_shared<const TextLayout>(text, style);
    cache.m_entries.push_front(Entry{key, layout});
    cache.m_byKey.emplace(std::move(key), cache.m_entries.begin());
    if (cache.m_entries.size() > kCapacity) {
        // The map goes first, as the key it needs lives in the list entry. A caller still holding
        // the evicted layout keeps it alive.
        cache.m_byKey.erase(cache.m_entries.back().key);
        cache.m_entries.pop_back();
    }
    return layout;
}

void TextLayoutCache::clear() {
    TextLayoutCache& cache = instance();
    cache.m_byKey.clear();
    cache.m_entries.clear();
}

}  // namespace tv
