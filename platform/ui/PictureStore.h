#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/ui/Texture.h"

namespace tv {

// Decoded pixels of the picture files used lately, below the texture cache: a screen that
// leaves empties the texture cache, and the next screen that shows the same files takes their
// pixels from here instead of decoding them again. An entry holds while its file keeps its size
// modification time and inode. The least recently used entries go once the store holds more than
// its budget; a buffer that a texture still uses lives on with it. Main thread only.
class PictureStore {
public:
    static constexpr size_t kDefaultBudget = size_t{64} << 20;

    struct Picture {
        PixelBuffer pixels;
        int width = 0;  // natural size
        int height = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
    };

    // What identifies a file's contents cheaply. The inode tells apart files replaced within
    // one clock tick, as every atomic write (a new file renamed over the old) replaces them.
    struct Stamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        uint64_t size = 0;
        int64_t modified = 0;  // nanoseconds
        int64_t changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    // False when the file cannot be read.
    static bool stampOf(const std::string& path, Stamp& stamp);

    // The stored pixels of `path` with this stamp, at least `wantWidth` x `wantHeight` pixels
    // (each bounded by the natural size); null otherwise.
    const Picture* find(const std::string& path, const Stamp& stamp, int wantWidth, int wantHeight);
    void put(const std::string& path, const Stamp& stamp, Picture picture);
    void forget(const std::string& path);
    void clear();

    void setBudget(size_t bytes);
    size_t budget() const { return m_budget; }
    size_t bytes() const { return m_bytes; }
    size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        std::string path;
        Stamp stamp;
        Picture picture;
    };
    void trim();
    void erase(std::list<Entry>::iterator entry);

    size_t m_budget = kDefaultBudget;
    size_t m_bytes = 0;
    // Most recently used first.
    std::list<Entry> m_entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> m_byPath;
};

}  // namespace tv
