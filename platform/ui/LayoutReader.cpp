/*
 * Turns JSON layout text into a tree of widgets. build checks the file header, then buildWidget
 * creates a widget through the registry, applies the common, panel and type-specific properties in
 * that order, and recurses into its children through addChildren. The property readers do not stop
 * at a bad value: the problem goes into one error string shared by the whole file, and build
 * checks it at the end and gives up the tree. Documents that built without error are cached by
 * full path, so a later call skips the reading and parsing but still builds new widgets.
 */
#include "platform/ui/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputWidgetTypes.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutProperties.h"
#include "platform/ui/LinearLayoutParameter.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tv {

namespace {

constexpr const char* kFormatName = "trevolune-layout";
constexpr int kFormatVersion = 1;
// Deeper trees are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 64;

// What the registry keeps for a type name. An empty reader means the type has no properties of its
// own, and an empty adder means plain addChild; with an empty factory the type cannot be built.
struct TypeEntry {
    LayoutReader::Factory factory;
    LayoutReader::PropertyReader reader;
    LayoutReader::ChildAdder adder;
};

LayoutReader* g_instance = nullptr;

// Declared ahead because the registry table below refers to the type readers, which are defined
// further down.
void readWidget(Widget& widget, const LayoutProperties& p);
void readPanel(Widget& widget, const LayoutProperties& p);
void readImageView(Widget& widget, const LayoutProperties& p);
void readButton(Widget& widget, const LayoutProperties& p);
void readText(Widget& widget, const LayoutProperties& p);
void readCheckBox(Widget& widget, const LayoutProperties& p);
void readSlider(Widget& widget, const LayoutProperties& p);

// A function-local static is built on the first call, so code elsewhere can register types during
// static initialisation, whatever order the files are initialised in. "Widget" and "Layout" carry
// no reader because buildWidget runs readWidget and readPanel for them as for other types.
std::map<std::string, TypeEntry>& registry() {
    static std::map<std::string, TypeEntry> types = {
        {"Widget", {[] { return Widget::create(); }, {}, {}}},
        {"Layout", {[] { return static_cast<Widget*>(Layout::create()); }, {}, {}}},
        {"ImageView",
         {[] { return static_cast<Widget*>(ImageView::create()); }, readImageView, {}}},
        {"Button", {[] { return static_cast<Widget*>(Button::create()); }, readButton, {}}},
        {"Text", {[] { return static_cast<Widget*>(Text::create()); }, readText, {}}},
        {"CheckBox", {[] { return static_cast<Widget*>(CheckBox::create()); }, readCheckBox, {}}},
        {"Slider", {[] { return static_cast<Widget*>(Slider::create()); }, readSlider, {}}},
    };
    return types;
}

// Names in the order of their enums.
const std::vector<std::string> kAlignNames = {"None",
                                              "ParentTopLeft",
                                              "ParentTopCenter",
                                              "ParentTopRight",
                                              "ParentCenterLeft",
                                              "ParentCenter",
                                              "ParentCenterRight",
                                              "ParentBottomLeft",
                                              "ParentBottomCenter",
                                              "ParentBottomRight",
                                              "AboveLeft",
                                              "AboveCenter",
                                              "AboveRight",
                                              "LeftOfTop",
                                              "LeftOfCenter",
                                              "LeftOfBottom",
                                              "RightOfTop",
                                              "RightOfCenter",
                                              "RightOfBottom",
                                              "BelowLeft",
                                              "BelowCenter",
                                              "BelowRight"};
// The position is cast straight to LinearGravity, "Top" being 2, so reordering the names or the
// enum alone would silently change what existing files mean.
const std::vector<std::string> kGravityNames = {
    "None", "Left", "Top", "Right", "Bottom", "CenterVertical", "CenterHorizontal"};
// Matches LayoutType: "absolute" is 0 and "horizontal" is 3.
const std::vector<std::string> kLayoutTypeNames = {"absolute", "relative", "vertical",
                                                   "horizontal"};
const std::vector<std::string> kHAlignNames = {"left", "center", "right"};
const std::vector<std::string> kVAlignNames = {"top", "center", "bottom"};

// Borrows getRect for its four checked numbers, so the width and height slots carry right and
// bottom: [10, 5, 20, 8] gives left 10, top 5, right 20 and bottom 8. Negative margins pass.
Margin readMargin(const LayoutProperties& p) {
    const Rect m = p.getRect("margin");
    return Margin(m.origin.x, m.origin.y, m.size.width, m.size.height);
}

// Reads the optional nested object that tells the parent panel how to place this widget; without
// it the widget keeps what its factory gave it. The parameter is filled in on the stack before it
// is handed over, because the widget keeps its own copy and later changes to the local one would
// be lost.
void readLayoutParameter(Widget& widget, const LayoutProperties& p) {
    std::unique_ptr<LayoutProperties> object = p.getObject("layoutParameter");
    if (!object) return;
    // The -1 stands for an absent "kind" as well as a rejected one. getChoice has already recorded
    // the rejected case, so the last branch reports only when nothing has failed yet.
    const int kind = object->getChoice("kind", {"relative", "linear"}, -1);
    if (kind == 0) {
        RelativeLayoutParameter parameter(
            static_cast<RelativeAlign>(object->getChoice("align", kAlignNames, 0)));
        parameter.setRelativeName(object->getString("relativeName"));
        parameter.setRelativeToName(object->getString("relativeTo"));
        parameter.setMargin(readMargin(*object));
        widget.setLayoutParameter(parameter);
    } else if (kind == 1) {
        LinearLayoutParameter parameter(
            static_cast<LinearGravity>(object->getChoice("gravity", kGravityNames, 0)));
        parameter.setMargin(readMargin(*object));
        widget.setLayoutParameter(parameter);
    } else if (!object->failed()) {
        object->fail("needs a \"kind\": relative or linear");
    }
}

// The range is checked on the int before narrowing, since a cast alone would turn 300 into 44.
uint8_t readByte(const LayoutProperties& p, const char* key, uint8_t fallback) {
    const int value = p.getInt(key, fallback);
    if (value >= 0 && value <= 255) return static_cast<uint8_t>(value);
    p.fail(std::string("\"") + key + "\" must be within 0..255");
    return fallback;
}

// Accepts one number for both axes or an [x, y] pair. The has test must come first, because
// indexing a JSON object with a missing key is not allowed.
void readScale(Widget& widget, const LayoutProperties& p) {
    if (!p.has("scale")) return;
    if (p.json()["scale"].IsNumber()) {
        widget.setScale(p.getFloat("scale"));
        return;
    }
    const Vec2 scale = p.getVec2("scale", Vec2(1, 1));
    widget.setScale(scale.x, scale.y);
}

// Mostly passes the widget's current value as the fallback, so an absent key keeps the default set
// by the factory. The name is the exception: without a "name" key it is set to an empty text.
void readWidget(Widget& widget, const LayoutProperties& p) {
    widget.setName(p.getString("name"));
    widget.setTag(p.getInt("tag", widget.tag()));
    widget.setActionTag(p.getInt("actionTag", widget.actionTag()));
    widget.setAnchorPoint(p.getVec2("anchor", widget.anchorPoint()));
    widget.setPosition(p.getVec2("position", widget.position()));
    widget.setContentSize(p.getSize("size", widget.contentSize()));
    readScale(widget, p);
    widget.setRotation(p.getFloat("rotation", widget.rotation()));
    widget.setVisible(p.getBool("visible", widget.isVisible()));
    widget.setEnabled(p.getBool("enabled", widget.isEnabled()));
    widget.setBright(p.getBool("bright", widget.isBright()));
    widget.setTouchEnabled(p.getBool("touchEnabled", widget.isTouchEnabled()));
    widget.setOpacity(readByte(p, "opacity", widget.opacity()));
    widget.setCascadeOpacityEnabled(p.getBool("cascadeOpacity", widget.isCascadeOpacityEnabled()));
    widget.setColor(p.getColor("color", widget.color()));
    widget.setAdaptSizeToContent(p.getBool("adaptSize", widget.isAdaptSizeToContent()));
    readLayoutParameter(widget, p);
}

// Called for every type, so the cast picks out panels, including registered types that derive from
// Layout, and leaves other widgets alone.
void readPanel(Widget& widget, const LayoutProperties& p) {
    auto* layout = dynamic_cast<Layout*>(&widget);
    if (!layout) return;
    layout->setLayoutType(static_cast<LayoutType>(
        p.getChoice("layoutType", kLayoutTypeNames, static_cast<int>(layout->layoutType()))));
    layout->setClippingEnabled(p.getBool("clipping", layout->isClippingEnabled()));
    // Giving a colour is what switches the background fill on; the file has no separate flag for
    // it. The opacity below is read either way, but shows no fill by itself.
    if (p.has("backgroundColor")) {
        layout->setBackgroundColorEnabled(true);
        layout->setBackgroundColor(p.getColor("backgroundColor"));
    }
    layout->setBackgroundColorOpacity(
        readByte(p, "backgroundOpacity", layout->backgroundColorOpacity()));
    // Unlike the layout type and clipping, these two are reset when their keys are absent, even if
    // the factory had set them. The picture itself is replaced only when its key is present.
    layout->setBackgroundImageScale9Enabled(p.getBool("backgroundScale9", false));
    layout->setBackgroundImageCapInsets(p.getRect("backgroundCapInsets"));
    if (p.has("backgroundImage")) layout->setBackgroundImage(p.getString("backgroundImage"));
}

// The static_cast relies on the registry pairing this reader with a factory that makes an
// ImageView; the other type readers below depend on the same pairing. Without a "texture" key
// nothing is loaded, so a picture set by the factory stays.
void readImageView(Widget& widget, const LayoutProperties& p) {
    auto& view = static_cast<ImageView&>(widget);
    view.setScale9Enabled(p.getBool("scale9", false));
    view.setCapInsets(p.getRect("capInsets"));
    if (p.has("texture")) view.loadTexture(p.getString("texture"));
    if (p.has("textureRect")) view.setTextureRect(p.getRect("textureRect"));
}

void readButton(Widget& widget, const LayoutProperties& p) {
    auto& button = static_cast<Button&>(widget);
    button.setScale9Enabled(p.getBool("scale9", false));
    button.setCapInsets(p.getRect("capInsets"));
    // Called even when the keys are absent, in which case the missing names are passed as empty
    // texts. The title colour, size and font instead fall back to the button's own values.
    button.loadTextures(p.getString("normal"), p.getString("pressed"), p.getString("disabled"));
    button.setTitleText(p.getString("title"));
    button.setTitleColor(p.getColor("titleColor", button.titleColor()));
    button.setTitleFontSize(p.getFloat("titleFontSize", button.titleFontSize()));
    button.setTitleFontName(p.getString("titleFont", button.titleFontName()));
}

void readText(Widget& widget, const LayoutProperties& p) {
    auto& text = static_cast<Text&>(widget);
    text.setFontName(p.getString("font", text.fontName()));
    text.setFontSize(p.getFloat("fontSize", text.fontSize()));
    text.setTextColor(p.getColor("textColor", text.textColor()));
    text.setTextAreaSize(p.getSize("areaSize", text.textAreaSize()));
    // The current alignment goes in as its enum number and comes back unchanged when the key is
    // absent, so the name list has to follow the enum's order.
    text.setTextHorizontalAlignment(static_cast<TextHAlign>(
        p.getChoice("hAlign", kHAlignNames, static_cast<int>(text.textHorizontalAlignment()))));
    text.setTextVerticalAlignment(static_cast<TextVAlign>(
        p.getChoice("vAlign", kVAlignNames, static_cast<int>(text.textVerticalAlignment()))));
    const float outline = p.getFloat("outlineSize", 0);
    // An outline needs a size above zero: an "outlineColor" alone has no effect and is not even
    // checked. With a size but no colour the outline is black.
    if (outline > 0) text.enableOutline(p.getColor("outlineColor", Color3B{0, 0, 0}), outline);
    text.setString(p.getString("text"));
}

void readCheckBox(Widget& widget, const LayoutProperties& p) {
    auto& box = static_cast<CheckBox&>(widget);
    // Five picture names in the order the call expects, which differs from a plain normal,
    // pressed, disabled set; an absent one is passed as an empty text.
    box.loadTextures(p.getString("background"), p.getString("backgroundSelected"),
                     p.getString("cross"), p.getString("backgroundDisabled"),
                     p.getString("crossDisabled"));
    box.setSelected(p.getBool("selected", false));
}

void readSlider(Widget& widget, const LayoutProperties& p) {
    auto& slider = static_cast<Slider&>(widget);
    slider.setScale9Enabled(p.getBool("scale9", false));
    slider.setCapInsets(p.getRect("capInsets"));
    slider.loadBarTexture(p.getString("bar"));
    slider.loadProgressBarTexture(p.getString("progressBar"));
    slider.loadSlidBallTextures(p.getString("ball"), p.getString("ballPressed"),
                                p.getString("ballDisabled"));
    const int percent = p.getInt("percent", 0);
    // Both ends, 0 and 100, are accepted. A value outside still reaches setPercent, but the
    // recorded problem makes build discard the slider with the rest of the tree.
    if (percent < 0 || percent > 100) p.fail("\"percent\" must be within 0..100");
    slider.setPercent(percent);
}

}  // namespace

LayoutReader* LayoutReader::getInstance() {
    if (g_instance) return g_instance;
    // The input widgets live in this library too; a static registrar could be dropped by the
    // linker, so the reader registers them itself.
    InputWidgetTypes::registerTypes();
    // registerType is static and works on the registry alone, so types can be registered before
    // this pointer is set. The registration above runs again when an instance is made after
    // destroyInstance.
    g_instance = new LayoutReader();
    ProcessState::created("LayoutReader", &LayoutReader::destroyInstance);
    return g_instance;
}

// Repeated calls do nothing more, as deleting null has no effect. Pointers obtained earlier from
// getInstance are dangling afterwards.
void LayoutReader::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void LayoutReader::registerType(const std::string& type, Factory factory, PropertyReader reader,
                                ChildAdder adder) {
    // Assigning through operator[] lets a later registration of the same name win. Widgets already
    // built from the earlier entry are not touched.
    registry()[type] = TypeEntry{std::move(factory), std::move(reader), std::move(adder)};
}

bool LayoutReader::isTypeRegistered(const std::string& type) { return registry().count(type) > 0; }

Widget* LayoutReader::widgetFromFile(const std::string& file) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty() || !FileUtils::getInstance()->isFileExist(path)) {
        Log::warning("LayoutReader: layout %s not found", file.c_str());
        return nullptr;
    }
    // The key is the resolved path, so two names that lead to the same file share one document.
    // The existence check above comes first, so a file that has gone is reported missing even if
    // it is cached, while an edited one is not reread until purgeCache.
    auto cached = m_documents.find(path);
    if (cached != m_documents.end()) return build(*cached->second, file);
    std::string text;
    if (!FileUtils::getInstance()->readFile(path, text)) {
        Log::warning("LayoutReader: layout %s cannot be read", file.c_str());
        return nullptr;
    }
    auto document = std::make_shared<rapidjson::Document>();
    // The iterative parser keeps its own stack on the heap, so deeply nested JSON cannot exhaust
    // the call stack here. The recursion in buildWidget is bounded separately by kMaxDepth.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document->HasParseError()) {
        Log::warning("LayoutReader: layout %s is not JSON (at byte %zu: %s)", file.c_str(),
                     document->GetErrorOffset(),
                     rapidjson::GetParseError_En(document->GetParseError()));
        return nullptr;
    }
    Widget* tree = build(*document, file);
    // Caching waits for a successful build, so a malformed file is read again, and warned about
    // again, on the next request.
    if (tree) m_documents[path] = std::move(document);
    return tree;
}

Widget* LayoutReader::widgetFromString(const std::string& text, const std::string& source) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        Log::warning("LayoutReader: layout %s is not JSON (at byte %zu: %s)", source.c_str(),
                     document.GetErrorOffset(),
                     rapidjson::GetParseError_En(document.GetParseError()));
        return nullptr;
    }
    // The document is local to this call and not cached. Property readers and factories therefore
    // must not keep a LayoutProperties or a JSON reference beyond the build.
    return build(document, source);
}

// The header checks run in order, each one skipped once something has failed, so the warning names
// the earliest problem. An absent "version" reads as -1 and is refused like a wrong one.
Widget* LayoutReader::build(const rapidjson::Document& document, const std::string& source) {
    auto error = std::make_shared<std::string>();
    const LayoutProperties top(document, "file", error);
    if (!document.IsObject()) top.fail("the top level must be an object");
    if (!top.failed() && top.getString("format") != kFormatName) {
        top.fail(std::string("\"format\" must be \"") + kFormatName + "\"");
    }
    if (!top.failed() && top.getInt("version", -1) != kFormatVersion) {
        top.fail("unsupported \"version\" (expected 1)");
    }
    std::unique_ptr<LayoutProperties> root = top.failed() ? nullptr : top.getObject("root");
    // getObject gives null both for a missing root and for one of the wrong type. The latter has
    // already recorded its message, so this line covers the missing key.
    if (!root && !top.failed()) top.fail("needs a \"root\" widget");
    RefPtr<Widget> tree;
    // Wrapping the same JSON again shortens the path in messages from "file/root" to "root", and
    // sharing `error` keeps problems from the tree visible to the test below.
    if (root) tree.reset(buildWidget(LayoutProperties(root->json(), "root", error), 0));
    if (!error->empty() || !tree) {
        Log::warning("LayoutReader: layout %s is malformed: %s", source.c_str(), error->c_str());
        return nullptr;
    }
    // The local RefPtr lets go on return. The pointer stays valid because factories hand out
    // autoreleased widgets, so a caller who wants to keep the tree must retain it or add it to a
    // parent.
    return tree.get();
}

// Returns null after a problem that leaves no widget to work with. A bad property value does not
// end it: the widget comes back with fallbacks in place and the error is left for build to find.
Widget* LayoutReader::buildWidget(const LayoutProperties& properties, int depth) {
    // The root has depth 0 and its children 1, so depth 64 is still built and 65 is refused.
    if (depth > kMaxDepth) {
        properties.fail("widgets nested too deeply");
        return nullptr;
    }
    if (!properties.json().IsObject()) {
        properties.fail("a widget must be an object");
        return nullptr;
    }
    if (!properties.has("type")) {
        properties.fail("needs a \"type\"");
        return nullptr;
    }
    const std::string type = properties.getString("type");
    auto entry = registry().find(type);
    if (entry == registry().end()) {
        // A "type" that is not a text has already been reported by getString, so the lookup
        // failure that follows adds no message of its own.
        if (!properties.failed()) properties.fail("unknown type \"" + type + "\"");
        return nullptr;
    }
    // Calling an empty std::function would throw, so a type registered without a factory is
    // treated like one whose factory returned null.
    Widget* widget = entry->second.factory ? entry->second.factory() : nullptr;
    if (!widget) {
        properties.fail("type \"" + type + "\" could not be created");
        return nullptr;
    }
    // The type's own reader comes after the common ones, so it can override what they set.
    // Children come last, when the parent, including its layout type, is already set up to receive
    // them.
    readWidget(*widget, properties);
    readPanel(*widget, properties);
    if (entry->second.reader) entry->second.reader(*widget, properties);
    addChildren(*widget, properties, entry->second.adder, depth);
    return widget;
}

void LayoutReader::addChildren(Widget& widget, const LayoutProperties& properties,
                               const ChildAdder& adder, int depth) {
    // After a failure the tree will be discarded, so no further children are built. The has test
    // also guards the indexing below.
    if (!properties.has("children") || properties.failed()) return;
    const rapidjson::Value& children = properties.json()["children"];
    if (!children.IsArray()) {
        properties.fail("\"children\" must be an array");
        return;
    }
    // Children are added in array order, which is the order a vertical or horizontal panel stacks
    // them in. The loop ends at the first problem, wherever in the subtree it arose.
    for (rapidjson::SizeType i = 0; i < children.Size() && !properties.failed(); ++i) {
        // Builds the path shown in messages from the index and, if there is one, the name: the
        // third child of the root named "title" becomes "root/2(title)". The name is looked at
        // before the child has been validated, hence the type tests.
        std::string path = properties.path() + "/" + std::to_string(i);
        const rapidjson::Value& json = children[i];
        if (json.IsObject() && json.HasMember("name") && json["name"].IsString()) {
            path += "(" + std::string(json["name"].GetString()) + ")";
        }
        const LayoutProperties child = properties.nested(json, path);
        Widget* built = buildWidget(child, depth + 1);
        if (!built) return;
        // The z order is read here rather than in readWidget because it is an argument for adding
        // the child, not a property set on it. The root is not added to a parent here, so a
        // "zOrder" on it is ignored.
        const int z = child.getInt("zOrder", 0);
        if (adder) {
            adder(widget, *built, z);
        } else {
            widget.addChild(built, z);
        }
    }
}

}  // namespace tv
