/*
 * Keeps the model's parts and garments in two maps that own their entries. Adding by point picks
 * the map, and both maps share one store helper and one lookup helper.
 */
#include "protocol/ReMoData.h"

namespace {

template <class Map, class Key>
void storeOwned(Map& map, Key key, ReMoPartData* entry) {
    if (!entry) return;
    auto& slot = map[key];
    // Resetting a unique_ptr to the pointer it already holds would delete the entry and keep a
    // dangling pointer.
    if (slot.get() == entry) return;
    slot.reset(entry);
}

template <class Map, class Key>
ReMoPartData* findEntry(const Map& map, Key key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

void ReMoData::addPart(ReMoPartData* part) {
    if (!part) return;
    // Point 14 goes to the garments as Top, 16 to the parts as Hair.
    if (isClothesPoint(part->point)) {
        addClothes(static_cast<Clothes>(part->point), part);
        return;
    }
    addPart(static_cast<Part>(part->point), part);
}

void ReMoData::addPart(Part id, ReMoPartData* part) { storeOwned(m_parts, id, part); }

void ReMoData::addClothes(Clothes slot, ReMoPartData* garment) {
    storeOwned(m_clothes, slot, garment);
}

void ReMoData::removeClothes(Clothes slot) { m_clothes.erase(slot); }

void ReMoData::removeAllClothes() { m_clothes.clear(); }

ReMoPartData* ReMoData::getPart(Part id) const { return findEntry(m_parts, id); }

ReMoPartData* ReMoData::getClothes(Clothes slot) const { return findEntry(m_clothes, slot); }
