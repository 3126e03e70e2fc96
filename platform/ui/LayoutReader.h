#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tv {

class LayoutProperties;
class Widget;

// Builds widget trees from our layout files (JSON, see LAYOUT_FORMAT.md). A file that cannot be
// read or is malformed gives one warning naming the file and the problem, and a null tree.
//
// Widget types come from a registry of creators: each type name has a factory and a hook that
// reads the type's own properties after the reader has applied the common widget and panel
// properties. Other folders register their widgets with registerType.
class LayoutReader {
public:
    using Factory = std::function<Widget*()>;  // an autoreleased widget
    using PropertyReader = std::function<void(Widget& widget, const LayoutProperties& properties)>;
    // Where a child read from the file goes; by default parent.addChild(child, zOrder).
    using ChildAdder = std::function<void(Widget& parent, Widget& child, int zOrder)>;

    static LayoutReader* getInstance();
    // Drops the shared instance and its caches; the next getInstance makes a fresh one.
    static void destroyInstance();

    // Adds or replaces a type. The registry outlives the shared instance.
    static void registerType(const std::string& type, Factory factory, PropertyReader reader,
                             ChildAdder adder = {});
    static bool isTypeRegistered(const std::string& type);

    // Loads a file found through the resource search paths (e.g. "dir/dir.ExportJson").
    // The tree is autoreleased.
    Widget* widgetFromFile(const std::string& file);
    // `source` names the text in warnings.
    Widget* widgetFromString(const std::string& text, const std::string& source);

    size_t cachedFileCount() const { return m_documents.size(); }
    void purgeCache() { m_documents.clear(); }

private:
    LayoutReader() = default;

    Widget* build(const rapidjson::Document& document, const std::string& source);
    Widget* buildWidget(const LayoutProperties& properties, int depth);
    void addChildren(Widget& widget, const LayoutProperties& properties, const ChildAdder& adder,
                     int depth);

    std::map<std::string, std::shared_ptr<rapidjson::Document>> m_documents;
};

}  // namespace tv
