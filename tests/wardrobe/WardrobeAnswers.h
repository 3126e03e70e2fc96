#pragma once

#include <string>
#include <vector>

namespace tvtest {

// Answers of the wardrobe commands for screen tests.
struct Garment {
    int apparelId;
    int type;
};

// A wardrobe answer listing the garments, with the code given.
std::string wardrobeAnswer(const std::vector<Garment>& garments, int code = 1);
// `count` garments, ids from 2001, the categories taken in turn from `types`.
std::vector<Garment> garments(int count, const std::vector<int>& types = {800020});
// The picture address of a garment of those answers.
std::string garmentUrl(int apparelId);

}  // namespace tvtest
