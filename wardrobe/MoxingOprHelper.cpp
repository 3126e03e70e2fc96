/*
 * Keeps a record of worn items in step with the bound model: each change updates the map first and
 * then the widget, and without a bound model nothing happens to either.
 */
#include "wardrobe/MoxingOprHelper.h"

#include <algorithm>

#include "wardrobe/MoXingView.h"

void MoxingOprHelper::Takeon(int itemId, int categoryCode, const std::string& url) {
    if (!m_moxing) return;
    const auto sameCategory =
        std::find_if(m_worn.begin(), m_worn.end(),
                     [categoryCode](const auto& entry) { return entry.second == categoryCode; });
    // The map is keyed by item, so the category's former item has to be searched for by value; its
    // garment needs no removal, as addClothes replaces it.
    if (sameCategory != m_worn.end()) m_worn.erase(sameCategory);
    m_worn[itemId] = categoryCode;
    m_moxing->addClothes(categoryCode, url);
}

void MoxingOprHelper::Takeoff(int itemId, int categoryCode) {
    if (!m_moxing) return;
    const auto worn = m_worn.find(itemId);
    if (worn == m_worn.end()) return;
    m_worn.erase(worn);
    m_moxing->removeClothes(categoryCode);
}

void MoxingOprHelper::Yifuopr(int itemId, int categoryCode, const std::string& url) {
    if (!m_moxing) return;
    if (isWorn(itemId)) {
        Takeoff(itemId, categoryCode);
    } else {
        Takeon(itemId, categoryCode, url);
    }
}
