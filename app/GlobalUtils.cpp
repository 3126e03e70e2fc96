/*
 * Collects stateless helpers for time, UTF-8 text, JSON members, window fitting and text field
 * replacement. The two UTF-8 functions share one offset walk, so counting and cutting agree on
 * where characters end. The JSON readers share one member lookup and differ in which kinds of
 * value they accept. The fitting functions read the window size from the director at each call, so
 * a node has to be fitted again after the window changes.
 */
#include "app/GlobalUtils.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "app/TextFieldEx.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/Node.h"

uint32_t Sys_GetTime() {
    // The conversion keeps the low 32 bits, which is the documented wrap.
    return static_cast<uint32_t>(tv::Clock::nowMilliseconds());
}

// Unsigned subtraction wraps too: later 5 and earlier 4294967290 give 11. Gaps of 2^32 ms or more,
// about 49.7 days, lose their full wraps.
uint32_t Sys_TimeDiff(uint32_t later, uint32_t earlier) { return later - earlier; }

int64_t Sys_GetSec() {
    const int64_t ms = tv::Clock::nowMilliseconds();
    // Rounds down on both sides of zero: -1 ms and -1000 ms give -1, -1001 ms gives -2. Plain
    // division would turn -1 ms into 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void Sys_Sleep(int ms) {
    if (ms <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Null becomes an empty text, since building a std::string from a null pointer is undefined.
std::string a2u(const char* s) { return s ? std::string(s) : std::string(); }

namespace {

size_t utf8StepLength(unsigned char lead) {
    size_t ones = 0;
    while (ones < 8 && (lead & (0x80u >> ones))) ++ones;
    // 0xE4 is 11100100 in binary, so it spans 3 bytes. A stray continuation byte has a single
    // leading 1 and counts as one character, which keeps the walk moving.
    return ones >= 2 ? ones : 1;
}

// Byte offset after `count` characters (or the end), never beyond the text.
size_t utf8Offset(const std::string& s, size_t count, size_t* stepsTaken) {
    size_t pos = 0;
    size_t steps = 0;
    while (pos < s.size() && steps < count) {
        // The step is cut to the bytes left: after "a", a 3-byte lead with just one byte behind it
        // advances 2, which gives two characters and an offset at the end.
        pos += std::min(utf8StepLength(static_cast<unsigned char>(s[pos])), s.size() - pos);
        ++steps;
    }
    if (stepsTaken) *stepsTaken = steps;
    return pos;
}

}  // namespace

int getUtf8Len(const std::string& s) {
    size_t steps = 0;
    utf8Offset(s, std::numeric_limits<size_t>::max(), &steps);
    // Saturates, because a larger count would not fit the int result.
    return steps > size_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                           : static_cast<int>(steps);
}

std::string getUtf8(const std::string& s, int n) {
    // Tested before the cast below, where -1 would become a huge count and return the whole text.
    if (n <= 0) return std::string();
    return s.substr(0, utf8Offset(s, static_cast<size_t>(n), nullptr));
}

std::vector<std::string> splitStr(const std::string& s, const std::string& separator) {
    // An empty separator matches without advancing start, so the loop below would never end.
    if (separator.empty()) return {s};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t hit = s.find(separator); hit != std::string::npos; hit = s.find(separator, start)) {
        pieces.push_back(s.substr(start, hit - start));
        start = hit + separator.size();
    }
    // Splitting "a,,b," at "," gives "a", "", "b" and ""; an empty text gives one empty piece.
    pieces.push_back(s.substr(start));
    return pieces;
}

void Url2Filename(std::string& url) {
    for (char& c : url) {
        if (c == ':' || c == '/') c = '_';
    }
}

namespace {

const rapidjson::Value* findMember(const rapidjson::Value& value, const char* name) {
    // RapidJSON's FindMember requires an object, so other kinds are turned away first. The pointer
    // returned leads into the document and is valid while that stays unchanged.
    if (!value.IsObject() || name == nullptr) return nullptr;
    const auto it = value.FindMember(name);
    return it == value.MemberEnd() ? nullptr : &it->value;
}

}  // namespace

int getJson(const rapidjson::Value& value, const char* name, int defaultValue) {
    const rapidjson::Value* member = findMember(value, name);
    if (!member) return defaultValue;
    // IsInt is false for 3000000000 and for 2.0, so both end in the default.
    if (member->IsInt()) return member->GetInt();
    if (member->IsBool()) return member->GetBool() ? 1 : 0;
    return defaultValue;
}

std::string getJson(const rapidjson::Value& value, const char* name, const char* defaultValue) {
    const rapidjson::Value* member = findMember(value, name);
    // An empty string counts as missing here and gives the default.
    if (member && member->IsString() && member->GetStringLength() > 0) {
        return std::string(member->GetString(), member->GetStringLength());
    }
    return a2u(defaultValue);
}

float getJson(const rapidjson::Value& value, const char* name, float defaultValue) {
    const rapidjson::Value* member = findMember(value, name);
    if (!member || !member->IsNumber()) return defaultValue;
    // Whole numbers count too: a price of 12 must not read as the default.
    const double number = member->GetDouble();
    // Converting a double outside float's range is undefined, so 1e300 gives the default.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return defaultValue;
    return static_cast<float>(number);
}

// --- fitting to the window

namespace {

const tv::Size& windowSize() { return tv::Director::getInstance()->frameSize(); }

// Guards the divisions by width and height in the scaling functions.
bool hasArea(const tv::Node* node) {
    return node && node->contentSize().width > 0 && node->contentSize().height > 0;
}

}  // namespace

void setFullScreen(tv::Node* node) {
    if (!hasArea(node)) return;
    const tv::Size& content = node->contentSize();
    // Content of 400 x 200 in a window of 800 x 600 is scaled by 2 across and 3 up, so proportions
    // may change.
    node->setScale(windowSize().width / content.width, windowSize().height / content.height);
}

void setFullHorizontal(tv::Node* node) {
    if (!hasArea(node)) return;
    node->setScale(windowSize().width / node->contentSize().width);
}

void setScreenCenter(tv::Node* node) {
    if (!node) return;
    node->setPosition(windowSize().width / 2, windowSize().height / 2);
}

// --- text fields

TextFieldEx* replaceTextField(tv::TextField* field, float cursorHeight, float cursorYOffset,
                              float cursorXFactor) {
    if (!field) return nullptr;
    TextFieldEx* replacement = TextFieldEx::create();
    replacement->copy(field);
    replacement->initCursor(cursorHeight, cursorYOffset, cursorXFactor);
    tv::Node* parent = field->parent();
    // Without a parent there is no place to take over, and the caller has to attach the copy
    // itself.
    if (!parent) return replacement;
    // Read before removeChild, which may drop the last reference to the field.
    const int z = field->localZOrder();
    parent->removeChild(field);
    parent->addChild(replacement, z);
    return replacement;
}
