#pragma once

#include <string>
#include <vector>

// The garments picked in a wardrobe: their ids in the order they were picked, each once.
class GarmentSelection {
public:
    bool has(int apparelId) const;
    // False when the id was picked already.
    bool add(int apparelId);
    // False when the id was not picked.
    bool remove(int apparelId);
    void clear() { m_ids.clear(); }
    bool isEmpty() const { return m_ids.empty(); }
    int count() const { return static_cast<int>(m_ids.size()); }
    const std::vector<int>& ids() const { return m_ids; }
    // The ids in decimal, in picking order, joined by ",".
    std::string joined() const;

private:
    std::vector<int> m_ids;
};
