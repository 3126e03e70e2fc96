#pragma once

#include <string>

#include "platform/engine/Canvas.h"
#include "platform/engine/Geometry.h"

namespace tv {

// The size a text takes when the canvas draws it, without a canvas.
class TextMeasurer {
public:
    static Size measure(const std::string& text, const TextStyle& style);
    // The lines the canvas draws the text in: wrapped at the style's area width, if it has one.
    static int lineCount(const std::string& text, const TextStyle& style);
};

}  // namespace tv
