/*
 * Turns a list of garments into the JSON text of a wardrobe answer. Picture addresses are derived
 * from the ids alone, so a test can work out the address it expects without reading the answer.
 */
#include "WardrobeAnswers.h"

namespace tvtest {

std::string garmentUrl(int apparelId) {
    return "http://demo.test/images/garment-" + std::to_string(apparelId) + ".png";
}

std::vector<Garment> garments(int count, const std::vector<int>& types) {
    std::vector<Garment> list;
    // Types repeat in turn: 17 garments of two types give 9 and 8. `types` must hold at least one
    // entry when count is above 0.
    for (int i = 0; i < count; ++i) list.push_back({2001 + i, types[size_t(i) % types.size()]});
    return list;
}

std::string wardrobeAnswer(const std::vector<Garment>& garments, int code) {
    std::string list;
    for (const Garment& garment : garments) {
        if (!list.empty()) list += ",";
        list += R"({"apparelId":)" + std::to_string(garment.apparelId) + R"(,"imageUrl":")" +
                garmentUrl(garment.apparelId) + R"(","type":)" + std::to_string(garment.type) + "}";
    }
    return R"({"responseCode":)" + std::to_string(code) +
           R"(,"responseMsg":"","nick_name":"小雅","userWardrobeLlist":[)" + list +
           R"(],"WardrobeUserConfigList":[{"element":[{"type":4,"url":"http://demo.test/images/top.png"}],)"
           R"("wardrobeAttribute":[[{"type":1,"url":"http://demo.test/images/body.png"}]]}]})";
}

}  // namespace tvtest
