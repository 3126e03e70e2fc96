/*
 * Reads size and line count off the layout TextLayoutCache keeps, so asking for both normally
 * shapes the text once.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/TextLayout.h"
#include "platform/ui/TextLayoutCache.h"

namespace tv {

Size TextMeasurer::measure(const std::string& text, const TextStyle& style) {
    return TextLayoutCache::get(text, style)->size();
}

int TextMeasurer::lineCount(const std::string& text, const TextStyle& style) {
    return TextLayoutCache::get(text, style)->lineCount();
}

}  // namespace tv
