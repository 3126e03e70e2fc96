#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// Photos picked from the camera or album that wait for their upload, one per slot: a later
// photo for a slot replaces the earlier one, and they are taken in slot order.
class PendingPhotos {
public:
    using Entry = std::pair<int, std::string>;  // slot, local file path

    void put(int slot, const std::string& path) { m_paths[slot] = path; }
    bool empty() const { return m_paths.empty(); }
    // Every waiting photo in slot order; none waits afterwards.
    std::vector<Entry> takeAll();

private:
    std::map<int, std::string> m_paths;
};
