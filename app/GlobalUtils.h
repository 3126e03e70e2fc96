#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tv {
class Node;
class TextField;
}  // namespace tv
class TextFieldEx;

// Wall-clock milliseconds, wrapping modulo 2^32. Compare two readings only through their
// unsigned difference (Sys_TimeDiff), which stays right across the wrap.
uint32_t Sys_GetTime();
// Milliseconds from `earlier` to `later`, both readings of Sys_GetTime.
uint32_t Sys_TimeDiff(uint32_t later, uint32_t earlier);
// Wall-clock seconds since the epoch.
int64_t Sys_GetSec();
void Sys_Sleep(int ms);

// Texts are UTF-8 on both sides, so the literal passes through unchanged.
std::string a2u(const char* s);

// Character counting and prefixes in UTF-8 characters; a lead byte with k leading 1 bits (k >= 2)
// spans k bytes, any other byte one. Truncated sequences at the end count as one character.
int getUtf8Len(const std::string& s);
std::string getUtf8(const std::string& s, int n);

// The pieces between separators, always followed by the rest after the last one.
std::vector<std::string> splitStr(const std::string& s, const std::string& separator);

// The image cache's file name of a URL: every ':' and '/' becomes '_'.
void Url2Filename(std::string& url);

// Member readers of a parsed JSON object; a missing member, a value of another kind, or a value
// that is not an object gives the default.
int getJson(const rapidjson::Value& value, const char* name, int defaultValue);
std::string getJson(const rapidjson::Value& value, const char* name, const char* defaultValue);
float getJson(const rapidjson::Value& value, const char* name, float defaultValue);

// Fitting to the window (its frame size). A node without a content size is left as it is.
// Stretches the node so that its content fills the window in both directions.
void setFullScreen(tv::Node* node);
// Scales the node uniformly so that its content spans the window's width.
void setFullHorizontal(tv::Node* node);
// Puts the node's position at the window's centre.
void setScreenCenter(tv::Node* node);

// Swaps a field of a loaded layout for a copy that shows a cursor, in the same parent and place;
// returns the copy (null for a null field). Zero height and offset choose them from the font.
TextFieldEx* replaceTextField(tv::TextField* field, float cursorHeight, float cursorYOffset,
                              float cursorXFactor);
