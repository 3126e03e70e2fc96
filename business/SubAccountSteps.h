#pragma once

#include <initializer_list>

#include "platform/engine/Geometry.h"

namespace tv {
class Text;
class Widget;
}  // namespace tv

// The step captions and panels of the sub-account wizards: the current caption in the accent,
// the others grey, only the current step's panel shown.
class SubAccountSteps {
public:
    static constexpr tv::Color3B kCurrent{175, 100, 204};
    static constexpr tv::Color3B kOther{166, 166, 166};

    static void show(std::initializer_list<tv::Text*> captions, tv::Text* current,
                     std::initializer_list<tv::Widget*> panels, tv::Widget* shown);
};
