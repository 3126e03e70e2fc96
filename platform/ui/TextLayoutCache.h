#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Canvas.h"

namespace tv {

class TextLayout;

// The texts laid out lately, so that measuring a label and drawing it frame after frame shape it
// once. The colour takes no part: only what changes the layout does. Main thread only.
class TextLayoutCache {
public:
    static constexpr size_t kCapacity = 512;

    static std::shared_ptr<const TextLayout> get(const std::string& text, const TextStyle& style);
    static void clear();

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const TextLayout> layout;
    };

    static std::string keyOf(const std::string& text, const TextStyle& style);
    static TextLayoutCache& instance();

    // Most recently used first.
    std::list<Entry> m_entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> m_byKey;
};

}  // namespace tv
