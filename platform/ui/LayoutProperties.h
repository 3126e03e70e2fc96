#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace tv {

// Typed, checked access to one widget object of a layout file. A value of the wrong type, or a
// name outside a choice list, marks the whole file malformed (the first problem is kept, with
// the widget's path) and the getter returns its fallback.
class LayoutProperties {
public:
    LayoutProperties(const rapidjson::Value& object, std::string path,
                     std::shared_ptr<std::string> error);

    bool has(const char* key) const;
    std::string getString(const char* key, const std::string& fallback = "") const;
    int getInt(const char* key, int fallback = 0) const;
    float getFloat(const char* key, float fallback = 0) const;
    bool getBool(const char* key, bool fallback = false) const;
    // [x, y]
    Vec2 getVec2(const char* key, Vec2 fallback = {}) const;
    // [width, height]
    Size getSize(const char* key, Size fallback = {}) const;
    // [x, y, width, height]
    Rect getRect(const char* key, Rect fallback = {}) const;
    // "#RRGGBB"
    Color3B getColor(const char* key, Color3B fallback = {}) const;
    // The position of the value in `names`, or the fallback when the key is absent.
    int getChoice(const char* key, const std::vector<std::string>& names, int fallback) const;
    // A nested object; null when absent (and malformed when present but not an object).
    std::unique_ptr<LayoutProperties> getObject(const char* key) const;

    // Another object of the same file (a child widget), sharing its error.
    LayoutProperties nested(const rapidjson::Value& object, std::string path) const {
        return LayoutProperties(object, std::move(path), m_error);
    }

    // Marks the file malformed with a message about this widget.
    void fail(const std::string& message) const;
    bool failed() const { return !m_error->empty(); }
    const std::string& path() const { return m_path; }
    const rapidjson::Value& json() const { return m_object; }

private:
    const rapidjson::Value* member(const char* key) const;
    bool numbers(const char* key, float* out, int count) const;

    const rapidjson::Value& m_object;
    std::string m_path;
    std::shared_ptr<std::string> m_error;
};

}  // namespace tv
