/*
 * Looks up members and files of a request that has already been read, and names its body form for
 * display. Lookups leave the request unchanged and report absence by an empty value or null.
 */
#include "tools/demo-server/ReceivedRequest.h"

#include <charconv>

namespace tv::demo {

const char* bodyFormName(BodyForm form) {
    switch (form) {
        case BodyForm::None:
            return "none";
        case BodyForm::BfJson:
            return "BF json";
        case BodyForm::BfForm:
            return "BF form";
        case BodyForm::BareJson:
            return "bare json";
        case BodyForm::Form:
            return "form";
        case BodyForm::Multipart:
            return "multipart";
        case BodyForm::Get:
            return "GET";
    }
    return "none";
}

bool ReceivedRequest::hasMember(const std::string& name) const { return members.count(name) > 0; }

// Absent and empty members both give ""; hasMember tells them apart.
std::string ReceivedRequest::member(const std::string& name) const {
    const auto it = members.find(name);
    return it == members.end() ? std::string() : it->second.text;
}

std::optional<long long> ReceivedRequest::integerMember(const std::string& name) const {
    const auto it = members.find(name);
    if (it == members.end()) return std::nullopt;
    // Booleans, null, objects and arrays are turned away before their text is parsed.
    if (it->second.kind != MemberKind::Number && it->second.kind != MemberKind::Text)
        return std::nullopt;
    const std::string& text = it->second.text;
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [next, code] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" gives 12, while "12a", "1.5" and "+5" give nothing, as
    // do numbers too large for long long.
    if (code != std::errc() || next != end || text.empty()) return std::nullopt;
    return value;
}

// The first file of that name wins. The pointer is into the request's own list, so it lasts only
// as long as that list stays unchanged.
const FilePart* ReceivedRequest::file(const std::string& name) const {
    for (const FilePart& part : files) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

}  // namespace tv::demo
