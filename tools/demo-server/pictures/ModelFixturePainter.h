#pragma once

#include <string>

namespace tv::demo {

// Draws the demo server's pictures of the virtual model: the body pictures it stores for a male
// and a female model (torso and legs, the figures the model layout is drawn for) and the
// fitting room's single items, sunglasses that sit on the model's eyes.
class ModelFixturePainter {
public:
    static constexpr int kGlassesWidth = 240;
    static constexpr int kGlassesHeight = 200;

    // Writes every picture into the folder; false after the first that cannot be written.
    static bool writeAll(const std::string& folder);
};

}  // namespace tv::demo
