/*
 * Keeps picked ids in a plain vector searched from the front, so picking order survives both
 * adding and removing.
 */
#include "wardrobe/GarmentSelection.h"

#include <algorithm>

bool GarmentSelection::has(int apparelId) const {
    return std::find(m_ids.begin(), m_ids.end(), apparelId) != m_ids.end();
}

bool GarmentSelection::add(int apparelId) {
    if (has(apparelId)) return false;
    m_ids.push_back(apparelId);
    return true;
}

bool GarmentSelection::remove(int apparelId) {
    const auto found = std::find(m_ids.begin(), m_ids.end(), apparelId);
    if (found == m_ids.end()) return false;
    m_ids.erase(found);
    return true;
}

// Picking 12 and then 7 gives "12,7"; an empty selection gives an empty string.
std::string GarmentSelection::joined() const {
    std::string text;
    for (int id : m_ids) {
        if (!text.empty()) text += ",";
        text += std::to_string(id);
    }
    return text;
}
