/*
 * Copies the map's entries, already sorted by slot, before clearing it.
 */
#include "business/PendingPhotos.h"

std::vector<PendingPhotos::Entry> PendingPhotos::takeAll() {
    std::vector<Entry> entries(m_paths.begin(), m_paths.end());
    m_paths.clear();
    return entries;
}
