#pragma once

#include <map>
#include <memory>

#include "protocol/ReMoPartData.h"

// The virtual model of one sex: body parts, head pieces and hair, and the garments worn. It owns
// every part it holds.
class ReMoData {
public:
    // Fixed underlying types: a point of any value the server sends stays a valid key.
    enum Part : int {
        LeftLeg = 1,
        RightLeg = 2,
        LeftArm = 3,
        RightArm = 4,
        Torso = 5,
        FaceShape = 6,
        Mouth = 7,
        Nose = 8,
        Eyes = 9,
        Eyebrows = 10,
        Hair = 16,
        BodyHeight = 17,
        Weight = 18,
        Bust = 19,
        Waist = 20,
        Hip = 21,
    };
    enum Clothes : int { Shoes = 11, Trousers = 12, Skirts = 13, Top = 14, SingleItem = 15 };

    using PartMap = std::map<Part, std::unique_ptr<ReMoPartData>>;
    using ClothesMap = std::map<Clothes, std::unique_ptr<ReMoPartData>>;

    ReMoData() = default;
    ReMoData(const ReMoData&) = delete;
    ReMoData& operator=(const ReMoData&) = delete;

    static bool isClothesPoint(int point) { return point >= Shoes && point <= SingleItem; }

    // Takes ownership; routes by the part's point: garment slots to addClothes, all else to parts.
    void addPart(ReMoPartData* part);
    // Takes ownership. A different entry already under the key is deleted; storing the entry the
    // key already holds changes nothing. Null is refused.
    void addPart(Part id, ReMoPartData* part);
    void addClothes(Clothes slot, ReMoPartData* garment);
    void removeClothes(Clothes slot);
    void removeAllClothes();

    ReMoPartData* getPart(Part id) const;
    ReMoPartData* getClothes(Clothes slot) const;
    const PartMap& parts() const { return m_parts; }
    const ClothesMap& clothes() const { return m_clothes; }

    int sex = 0;  // 1 boy, 2 girl; 0 until someone sets it

private:
    PartMap m_parts;
    ClothesMap m_clothes;
};
