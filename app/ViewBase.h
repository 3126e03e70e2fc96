#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Value.h"

namespace tv {
class EventCustom;
class EventListenerKeyboard;
class ImageView;
class Widget;
}  // namespace tv

// Base of every screen, bar and panel: a node holding the view's layout, its clickable widgets
// by tag, the argument it was opened with, its pending picture downloads and the back key.
class ViewBase : public tv::Node {
public:
    explicit ViewBase(int viewId);
    ~ViewBase() override;

    int viewId() const { return m_viewId; }

    // Loads `dir/dir.ExportJson` from the resources as the view's root widget. False (and no
    // root) when the file cannot be read.
    bool createRootWidget(const char* layoutFile);
    tv::Widget* rootWidget() const { return m_rootWidget; }
    const std::string& layoutFile() const { return m_layoutFile; }

    // The widget at a path of child names below the root (or `parent`); names after the first
    // empty one are ignored. A name missing on the way gives null and a warning naming it.
    tv::Widget* getWidget(const std::string& name1, const std::string& name2 = "",
                          const std::string& name3 = "", const std::string& name4 = "") const;
    tv::Widget* getWidget(tv::Node* parent, const std::string& name1, const std::string& name2 = "",
                          const std::string& name3 = "", const std::string& name4 = "") const;
    // The same, typed; a widget of another kind is reported like a missing one.
    template <class T>
    T* getWidgetAs(const std::string& name1, const std::string& name2 = "",
                   const std::string& name3 = "", const std::string& name4 = "") const {
        tv::Widget* widget = getWidget(name1, name2, name3, name4);
        T* typed = dynamic_cast<T*>(widget);
        if (widget && !typed) warnWrongKind(name1, name2, name3, name4);
        return typed;
    }

    // Clickable widgets by tag; the first registration of a tag wins.
    void addTempChild(tv::Widget* widget, int tag);
    tv::Widget* getTempChild(int tag) const;
    // The lowest tag of the widget, or -1.
    int getTagTempChild(const tv::Widget* widget) const;
    void delTempChild(const tv::Widget* widget);
    void delTempChild(int tag);

    // The opening argument, set by the view manager before the view enters the scene.
    void setValue(const tv::Value& value) { m_value = value; }
    const tv::Value& value() const { return m_value; }
    void setValueList(const tv::ValueVector& values) { m_valueList = values; }
    const tv::ValueVector& valueList() const { return m_valueList; }
    void setData(void* data) { m_data = data; }
    void* data() const { return m_data; }

    // Called for every finished download with the URL as the event's user data.
    virtual void onLoadComplete(tv::EventCustom* event);
    // Shows the cached picture of `url` at once, or waits for its download (one per URL).
    virtual void loadImage(tv::ImageView* widget, const std::string& url);
    // Called for every released key other than the back key.
    virtual void onKeyReleased(tv::KeyCode key);
    // Default: back to the previous screen.
    virtual void onBackKey();
    // A failed download: the URL is forgotten and the widgets keep their picture.
    virtual void onLoadError(tv::EventCustom* event);

    void removeLoadImage(const std::string& url);
    void removeLoadImage(const tv::ImageView* widget);
    void removeImage(tv::ImageView* widget);
    bool isWaitingFor(const std::string& url) const { return m_loadImages.count(url) > 0; }
    size_t waitingWidgetCount(const std::string& url) const;

    // Loads a local picture only when the file exists.
    void loadExitsImg(tv::ImageView* widget, const std::string& path);
    // Keeps the picture's aspect ratio inside the widget by scaling one axis.
    void fitImageView(tv::ImageView* widget);

    void setKeyboardEnable(bool enable);
    bool isKeyboardEnabled() const { return m_keyboardEnabled; }

    // Entering registers the view for image results and switches its back key on; a view that
    // must take neither (the bars) enters through tv::Node::onEnter instead.
    void onEnter() override;
    void onExit() override;

    // Full path of the cached copy of a downloaded picture.
    static std::string imageCachePath(const std::string& url);
    // Views alive in the process (the test harness checks that none outlives a test).
    static std::vector<int> liveViewIds();

protected:
    int m_viewId = 0;
    tv::Widget* m_rootWidget = nullptr;
    std::map<int, tv::Widget*> m_tempChildren;
    // Widgets are held so a download that finishes after a widget was dropped never reaches a
    // freed one.
    std::map<std::string, std::vector<tv::RefPtr<tv::ImageView>>> m_loadImages;
    tv::Value m_value;
    tv::ValueVector m_valueList;
    void* m_data = nullptr;
    bool m_keyboardEnabled = false;
    tv::EventListenerKeyboard* m_keyListener = nullptr;

private:
    void onKeyEvent(tv::KeyCode key);
    void removeKeyListener();
    void warnMissing(const std::string& missing, const std::string& pathSoFar) const;
    void warnWrongKind(const std::string& name1, const std::string& name2, const std::string& name3,
                       const std::string& name4) const;

    std::string m_layoutFile;
};
