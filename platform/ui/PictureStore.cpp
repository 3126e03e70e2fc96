/*
 * Holds pictures in a list ordered by use, with a map from path to list position for lookup. A hit
 * moves its entry to the front, and trimming drops entries from the back. m_bytes is kept equal to
 * the sum of the stored buffers' sizes, so entries leave through erase or clear, which adjust it.
 */
#include "platform/ui/PictureStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace tv {

bool PictureStore::stampOf(const std::string& path, Stamp& stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp.device = uint64_t(info.st_dev);
    stamp.inode = uint64_t(info.st_ino);
    stamp.size = uint64_t(info.st_size);
    stamp.modified = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return true;
}

const PictureStore::Picture* PictureStore::find(const std::string& path, const Stamp& stamp,
                                                int wantWidth, int wantHeight) {
    const auto found = m_byPath.find(path);
    if (found == m_byPath.end()) return nullptr;
    Entry& entry = *found->second;
    if (!(entry.stamp == stamp)) {
        // The file has changed, so its old pixels are dropped at once.
        erase(found->second);
        return nullptr;
    }
    const Picture& picture = entry.picture;
    // A picture 400 wide satisfies a request for 1000 when stored at 400; one 4000 wide but stored
    // at 800 does not.
    if (picture.pixelWidth < std::min(picture.width, wantWidth) ||
        picture.pixelHeight < std::min(picture.height, wantHeight)) {
        return nullptr;
    }
    // Splicing keeps list iterators valid, so the map needs no update.
    m_entries.splice(m_entries.begin(), m_entries, found->second);
    return &m_entries.front().picture;
}

void PictureStore::put(const std::string& path, const Stamp& stamp, Picture picture) {
    if (!picture.pixels) return;
    // emplace would not overwrite an existing key.
    forget(path);
    m_bytes += picture.pixels->size();
    m_entries.push_front(Entry{path, stamp, std::move(picture)});
    m_byPath.emplace(path, m_entries.begin());
    trim();
}

void PictureStore::forget(const std::string& path) {
    const auto found = m_byPath.find(path);
    if (found != m_byPath.end()) erase(found->second);
}

void PictureStore::clear() {
    m_entries.clear();
    m_byPath.clear();
    m_bytes = 0;
}

void PictureStore::setBudget(size_t bytes) {
    m_budget = bytes;
    trim();
}

void PictureStore::trim() {
    while (m_bytes > m_budget && !m_entries.empty()) erase(std::prev(m_entries.end()));
}

void PictureStore::erase(std::list<Entry>::iterator entry) {
    m_bytes -= entry->picture.pixels->size();
    // The key lives inside the entry, so the map goes first.
    m_byPath.erase(entry->path);
    m_entries.erase(entry);
}

}  // namespace tv
