/*
 * Checks request members and uploads for the business roads, giving nullopt, false or a null
 * pointer instead of an answer, so that each road words its own refusal.
 */
#include "tools/demo-server/BusinessRequest.h"

#include <limits>

#include "tools/demo-server/TextChecks.h"

namespace tv::demo {

std::optional<int> BusinessRequest::id(const RoadCall& call, const char* name) {
    return number(call, name, 1, std::numeric_limits<int>::max());
}

std::optional<int> BusinessRequest::number(const RoadCall& call, const char* name, int low,
                                           int high) {
    // The range is tested on the wider value before the cast, so a number too large for int is
    // refused, not wrapped.
    const auto value = call.request.integerMember(name);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

bool BusinessRequest::isMobile(const std::string& text) {
    return TextChecks::isDigits(text, 11, 11);
}

// Checks only length and characters, not the check digit; a lower-case x is refused.
bool BusinessRequest::looksLikeIdNumber(const std::string& text) {
    if (text.size() == 15) return TextChecks::isDigits(text, 15, 15);
    if (text.size() != 18) return false;
    const char last = text.back();
    return TextChecks::isDigits(text.substr(0, 17), 17, 17) &&
           ((last >= '0' && last <= '9') || last == 'X');
}

const std::string* BusinessRequest::uploadedPicture(const RoadCall& call) {
    // Empty parts are skipped and the first one with bytes decides: if it is no picture, later
    // parts are not tried. The pointer refers into the request, so it is valid only as long as
    // that is.
    for (const FilePart& part : call.request.files) {
        if (part.bytes.empty()) continue;
        return TextChecks::isPicture(part.bytes) ? &part.bytes : nullptr;
    }
    return nullptr;
}

}  // namespace tv::demo
