#include "platform/ui/TextMeasurer.h"

#include "platform/ui/TextLayout.h"

namespace tv {

Size TextMeasurer::measure(const std::string& text, const TextStyle& style) {
    return TextLayout(text, style).size();
}

}  // namespace tv
