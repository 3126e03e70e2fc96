#pragma once

#include <map>
#include <string>

class MoXingView;

// Dresses a model widget with wardrobe items and remembers which item it put on in each
// category, at most one per category code. The widget is not owned.
class MoxingOprHelper {
public:
    void bindmoxing(MoXingView* model) { m_moxing = model; }
    // Forgets the item worn in the category, records this one and puts it on.
    void Takeon(int itemId, int categoryCode, const std::string& url);
    // Takes the category given off the model, only when the item is one this helper put on.
    void Takeoff(int itemId, int categoryCode);
    // Takes the item off when it is worn, else puts it on.
    void Yifuopr(int itemId, int categoryCode, const std::string& url);

    bool isWorn(int itemId) const { return m_worn.count(itemId) > 0; }
    size_t wornCount() const { return m_worn.size(); }
    const std::map<int, int>& worn() const { return m_worn; }

private:
    MoXingView* m_moxing = nullptr;
    std::map<int, int> m_worn;  // item id -> category code
};
