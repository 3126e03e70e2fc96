/*
 * Runs the life of a screen node: it loads a layout, finds widgets in it by path, routes clicks
 * through tags to actions, and fills pictures from the cache or a download. A click goes from the
 * widget's listener to onClickHandler, which gets the tag from m_tempChildren and then the action
 * from m_clickActions. A picture not yet cached waits in m_loadImages until onLoadComplete or
 * onLoadError takes its URL out. Lookups start at m_rootWidget by default, so createRootWidget has
 * to succeed first. onEnter connects the view to image results and keys; onExit disconnects both
 * and also ends listeners, host callbacks and text input.
 */
#include "app/ViewBase.h"

#include <algorithm>
#include <unordered_map>

#include "app/ApiDelegate.h"
#include "app/BottomNavView.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/ImageCachePath.h"
#include "app/ImageDownloader.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureCache.h"
#include "platform/ui/Widget.h"

namespace {

// Keyed by the view's address, not its id, so two live views of the same id are two entries. The
// map is created on first use.
std::unordered_map<const ViewBase*, int>& liveViews() {
    static std::unordered_map<const ViewBase*, int> views;
    return views;
}

// The first name gets no leading slash: "" and "Panel" give "Panel", then "Btn" gives "Panel/Btn".
std::string joinPath(const std::string& pathSoFar, const std::string& name) {
    return pathSoFar.empty() ? name : pathSoFar + "/" + name;
}

// The user data is taken as a C string without a check, so senders of image events must pass a
// const char* there.
const char* urlOf(const tv::EventCustom* event) {
    return event ? static_cast<const char*>(event->userData()) : nullptr;
}

}  // namespace

ViewBase::ViewBase(int viewId) : m_viewId(viewId) { liveViews()[this] = viewId; }

// The key listener's callback captures this, so it must be gone before the view is. After a normal
// onExit there is nothing left to remove.
ViewBase::~ViewBase() {
    removeKeyListener();
    liveViews().erase(this);
}

// An id appears once per live view, so duplicates are possible. Sorting gives a stable result, as
// the map's own order is unspecified.
std::vector<int> ViewBase::liveViewIds() {
    std::vector<int> ids;
    for (const auto& [view, id] : liveViews()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// --- layout and widgets

bool ViewBase::createRootWidget(const char* layoutFile) {
    // Stored before the load, so the path is known even when reading the file fails.
    m_layoutFile = layoutFile ? layoutFile : "";
    tv::Widget* root = tv::LayoutReader::getInstance()->widgetFromFile(m_layoutFile);
    if (!root) return false;
    // The earlier root goes only after the new layout has loaded.
    if (m_rootWidget) m_rootWidget->removeFromParent();
    m_rootWidget = root;
    setContentSize(root->contentSize());
    addChild(root);
    return true;
}

tv::Widget* ViewBase::getWidget(const std::string& name1, const std::string& name2,
                                const std::string& name3, const std::string& name4) const {
    return getWidget(m_rootWidget, name1, name2, name3, name4);
}

tv::Widget* ViewBase::getWidget(tv::Node* parent, const std::string& name1,
                                const std::string& name2, const std::string& name3,
                                const std::string& name4) const {
    if (!parent || name1.empty()) return nullptr;
    std::string pathSoFar;
    tv::Node* node = parent;
    for (const std::string* name : {&name1, &name2, &name3, &name4}) {
        if (name->empty()) break;
        node = node->getChildByName(*name);
        // One test covers two cases: a null from getChildByName and a child that is a plain node
        // both fail the cast.
        if (!dynamic_cast<tv::Widget*>(node)) {
            warnMissing(*name, pathSoFar);
            return nullptr;
        }
        pathSoFar = joinPath(pathSoFar, *name);
    }
    return static_cast<tv::Widget*>(node);
}

void ViewBase::warnMissing(const std::string& missing, const std::string& pathSoFar) const {
    tv::Log::warning("view %d: no widget \"%s\" below \"%s\" in layout %s", m_viewId,
                     missing.c_str(), pathSoFar.empty() ? "(root)" : pathSoFar.c_str(),
                     m_layoutFile.empty() ? "(none)" : m_layoutFile.c_str());
}

void ViewBase::warnWrongKind(const std::string& path, std::string_view kind) const {
    tv::Log::warning("view %d: widget \"%s\" in layout %s is not a %.*s", m_viewId, path.c_str(),
                     m_layoutFile.empty() ? "(none)" : m_layoutFile.c_str(),
                     static_cast<int>(kind.size()), kind.data());
}

// Follows the path one name at a time. For "a/b" (size 3) the first slash is at 1, so the name is
// "a" and start becomes 2; no further slash is found, min gives 3, the name is "b", and start
// becomes 4, which ends the loop.
tv::Widget* ViewBase::walk(tv::Node* from, std::string_view path, bool warn) const {
    if (!from || path.empty()) {
        if (warn) warnMissing(std::string(path), "(no parent)");
        return nullptr;
    }
    std::string pathSoFar;
    tv::Node* node = from;
    size_t start = 0;
    // With <=, a trailing slash still gets a round: "a/" ends with start 2 and size 2, giving an
    // empty name, which counts as missing instead of returning "a".
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string name(path.substr(start, slash - start));
        node = name.empty() ? nullptr : node->getChildByName(name);
        if (!dynamic_cast<tv::Widget*>(node)) {
            if (warn) warnMissing(name, pathSoFar);
            return nullptr;
        }
        pathSoFar = joinPath(pathSoFar, name);
        start = slash + 1;
    }
    return static_cast<tv::Widget*>(node);
}

// --- clicks

tv::Widget* ViewBase::bindClick(std::string_view path, int tag, Action action) {
    return bindClick(find(path), tag, std::move(action));
}

tv::Widget* ViewBase::bindClick(tv::Widget* widget, int tag, Action action) {
    if (!widget) return nullptr;
    // Both maps are filled with emplace, so a tag that is already bound keeps its first widget and
    // its first action.
    addTempChild(widget, tag);
    m_clickActions.emplace(tag, std::move(action));
    widget->setTouchEnabled(true);
    // The listener calls the virtual onClickHandler instead of the action, so views that override
    // the handler get these clicks too.
    widget->addClickEventListener(
        [this](tv::Widget* sender) { onClickHandler(sender, tv::TouchEventType::Ended); });
    return widget;
}

tv::Widget* ViewBase::bindBack(std::string_view path) {
    return bindClick(path, kBackTag, [] { ViewManger::getInstance()->popCurrView(); });
}

// Bypasses tags and onClickHandler: the action lives in the widget's own listener. It is called
// without a test for empty, so pass a real one.
void ViewBase::onTap(tv::Widget* widget, Action action) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addClickEventListener([action = std::move(action)](tv::Widget*) { action(); });
}

void ViewBase::onClickHandler(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Ended) return;
    // An unregistered sender has tag -1, which normally has no action, so its click is ignored.
    const auto found = m_clickActions.find(getTagTempChild(sender));
    if (found == m_clickActions.end() || !found->second) return;
    // A copy: the action may navigate, and this view leave, while it runs.
    const Action action = found->second;
    action();
}

// --- events

void ViewBase::stopListening() {
    // Clearing the list makes a second call harmless, for instance when a view stops listening
    // itself and onExit does it again.
    EventCenter* events = EventCenter::getInstance();
    for (tv::EventListenerCustom* listener : m_listeners) events->removeListener(listener);
    m_listeners.clear();
}

// --- texts, pictures, rows and the bar

tv::Text* ViewBase::setText(std::string_view path, const std::string& text) {
    return setText(m_rootWidget, path, text);
}

tv::Text* ViewBase::setText(tv::Node* from, std::string_view path, const std::string& text) {
    // find has already logged a missing or wrong widget; callers only need to handle the null.
    tv::Text* label = find<tv::Text>(from, path);
    if (label) label->setString(text);
    return label;
}

tv::ImageView* ViewBase::loadImage(std::string_view path, const std::string& url) {
    return loadImage(m_rootWidget, path, url);
}

tv::ImageView* ViewBase::loadImage(tv::Node* from, std::string_view path, const std::string& url) {
    tv::ImageView* picture = find<tv::ImageView>(from, path);
    // Goes to the virtual overload, so a view that overrides picture loading also handles pictures
    // given by path.
    if (picture) loadImage(picture, url);
    return picture;
}

tv::ImageView* ViewBase::setPicture(tv::Node* from, std::string_view path,
                                    const std::string& texture) {
    tv::ImageView* picture = find<tv::ImageView>(from, path);
    if (picture) picture->loadTexture(texture);
    return picture;
}

tv::RefPtr<tv::Widget> ViewBase::takeTemplate(std::string_view path) {
    return takeTemplate(m_rootWidget, path);
}

tv::RefPtr<tv::Widget> ViewBase::takeTemplate(tv::Node* from, std::string_view path) {
    // The reference is taken before the widget leaves its parent; otherwise losing the parent's
    // reference could free the template.
    tv::RefPtr<tv::Widget> model(find(from, path));
    if (model) model->removeFromParent();
    return model;
}

void ViewBase::showBottomBar(int tab) {
    auto* bar =
        dynamic_cast<BottomNavView*>(ViewManger::getInstance()->showMenu(ViewId::BottomNavView));
    if (!bar) return;
    // Set only once the bar was really obtained; onExit reads it, so a view that never showed the
    // bar does not hide it for others.
    m_showsBottomBar = true;
    bar->setCurrPage(tab);
}

void ViewBase::hideBottomBar() {
    m_showsBottomBar = false;
    ViewManger::getInstance()->hideMenu(ViewId::BottomNavView);
}

void ViewBase::addTempChild(tv::Widget* widget, int tag) {
    if (!widget) return;
    m_tempChildren.emplace(tag, widget);
}

tv::Widget* ViewBase::getTempChild(int tag) const {
    const auto found = m_tempChildren.find(tag);
    return found == m_tempChildren.end() ? nullptr : found->second;
}

int ViewBase::getTagTempChild(const tv::Widget* widget) const {
    // The map runs in ascending tag order, so a widget registered under 5 and 2 gives 2.
    for (const auto& [tag, registered] : m_tempChildren)
        if (registered == widget) return tag;
    return -1;
}

void ViewBase::delTempChild(const tv::Widget* widget) {
    // Removes one entry, the one with the lowest tag. A widget registered under 2 and 5 stays
    // reachable under 5.
    const auto found = std::find_if(m_tempChildren.begin(), m_tempChildren.end(),
                                    [widget](const auto& entry) { return entry.second == widget; });
    if (found != m_tempChildren.end()) m_tempChildren.erase(found);
}

void ViewBase::delTempChild(int tag) { m_tempChildren.erase(tag); }

// --- pictures

std::string ViewBase::imageCachePath(const std::string& url) {
    return ImageCachePath::pathFor(url);
}

void ViewBase::loadImage(tv::ImageView* widget, const std::string& url) {
    // A URL without a dot, the empty one included, is not treated as a picture; the widget keeps
    // what it shows.
    if (!widget || url.find('.') == std::string::npos) return;
    const std::string path = imageCachePath(url);
    tv::Log::info("%s", path.c_str());
    if (tv::FileUtils::getInstance()->isFileExist(path)) {
        if (widget->loadTexture(path)) return;
        // A damaged cached picture is dropped and fetched again.
        tv::Log::warning("view %d: cached picture %s no longer decodes", m_viewId, path.c_str());
        tv::FileUtils::getInstance()->removeFile(path);
    }
    // The URL is already being fetched, so the widget joins the waiting list, at most once, and no
    // second request is made.
    const auto pending = m_loadImages.find(url);
    if (pending != m_loadImages.end()) {
        auto& widgets = pending->second;
        const bool listed = std::any_of(widgets.begin(), widgets.end(), [widget](const auto& held) {
            return held.get() == widget;
        });
        if (!listed) widgets.emplace_back(widget);
        return;
    }
    ImageDownloader* downloader = ImageDownloader::get();
    if (!downloader) {
        tv::Log::warning("view %d: no image downloader for %s", m_viewId, url.c_str());
        return;
    }
    // Entered before the request, so a result that arrives during the call already finds the
    // widget waiting.
    m_loadImages[url].emplace_back(widget);
    downloader->loadImage(url);
}

void ViewBase::onLoadComplete(tv::EventCustom* event) {
    const char* url = urlOf(event);
    if (!url) return;
    const auto pending = m_loadImages.find(url);
    // Results are matched by URL, so one this view did not ask for ends here.
    if (pending == m_loadImages.end()) return;
    // The list is moved out and its entry erased before any texture loads; from then on
    // isWaitingFor is false for this URL. The references in the local list keep the widgets alive
    // through the loop.
    const auto widgets = std::move(pending->second);
    m_loadImages.erase(pending);
    const std::string path = imageCachePath(url);
    for (const auto& widget : widgets) widget->loadTexture(path);
}

void ViewBase::onLoadError(tv::EventCustom* event) {
    // With the entry gone, a later loadImage for the same URL starts a new download instead of
    // joining the failed one.
    if (const char* url = urlOf(event)) removeLoadImage(std::string(url));
}

void ViewBase::removeLoadImage(const std::string& url) { m_loadImages.erase(url); }

void ViewBase::removeLoadImage(const tv::ImageView* widget) {
    for (auto& [url, widgets] : m_loadImages) {
        const auto found = std::find_if(widgets.begin(), widgets.end(), [widget](const auto& held) {
            return held.get() == widget;
        });
        // Only the widget goes; a list that becomes empty keeps its URL. The download is still
        // running, so isWaitingFor stays true and a later loadImage joins it.
        if (found != widgets.end()) widgets.erase(found);
    }
}

void ViewBase::removeImage(tv::ImageView* widget) {
    if (!widget) return;
    removeLoadImage(widget);
    if (widget->parent()) widget->removeFromParent();
}

size_t ViewBase::waitingWidgetCount(const std::string& url) const {
    const auto pending = m_loadImages.find(url);
    // Zero means either that the URL is not pending or that all its widgets were removed;
    // isWaitingFor tells the two apart.
    return pending == m_loadImages.end() ? 0 : pending->second.size();
}

// Returns a copy with its own references, so the result stays valid when the pending list changes.
std::vector<tv::RefPtr<tv::ImageView>> ViewBase::waitingWidgets(const std::string& url) const {
    const auto pending = m_loadImages.find(url);
    return pending == m_loadImages.end() ? std::vector<tv::RefPtr<tv::ImageView>>{}
                                         : pending->second;
}

void ViewBase::loadExitsImg(tv::ImageView* widget, const std::string& path) {
    if (widget && tv::FileUtils::getInstance()->isFileExist(path)) widget->loadTexture(path);
}

void ViewBase::fitImageView(tv::ImageView* widget) {
    if (!widget) return;
    const tv::Size picture = widget->textureSize();
    const tv::Size box = widget->contentSize();
    // A zero side of the widget would make the scale infinite.
    if (picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0) return;
    // The other axis goes back to 1, so a widget fitted again for a picture of the other
    // orientation does not keep the earlier squeeze.
    if (picture.width > picture.height) {
        widget->setScaleX(1);
        // The height the picture would have at the box's width, as a share of the box's height. A
        // 200x100 picture in a 100x100 box gives 100 / 200 * 100 / 100 = 0.5, so it shows as
        // 100x50.
        widget->setScaleY(box.width / picture.width * picture.height / box.height);
    } else {
        widget->setScaleY(1);
        // The same with the axes swapped; square pictures come here too. A 50x50 picture in a
        // 100x80 box gives 80 / 50 * 50 / 100 = 0.8, so it shows as 80x80.
        widget->setScaleX(box.height / picture.height * picture.width / box.width);
    }
}

// --- keys

void ViewBase::setKeyboardEnable(bool enable) {
    // Leaving the scene drops the listener but keeps the flag, so a view that enters again
    // gets its back key back.
    if (enable == m_keyboardEnabled && enable == (m_keyListener != nullptr)) return;
    m_keyboardEnabled = enable;
    if (!enable) {
        removeKeyListener();
        return;
    }
    if (m_keyListener) return;
    m_keyListener = tv::EventListenerKeyboard::create();
    // The view keeps its own reference for as long as m_keyListener points to the listener;
    // removeKeyListener gives it back.
    m_keyListener->retain();
    m_keyListener->onKeyReleased = [this](tv::KeyCode key, tv::Event* event) {
        onKeyEvent(key, event);
    };
    tv::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_keyListener, this);
}

void ViewBase::removeKeyListener() {
    if (!m_keyListener) return;
    // Unregistered before the release, while the pointer is still valid. The null afterwards lets
    // both onExit and the destructor call this.
    tv::Director::getInstance()->eventDispatcher()->removeEventListener(m_keyListener);
    m_keyListener->release();
    m_keyListener = nullptr;
}

// Every view with its back key on gets the key, top-most first. A back key that hides the waiting
// indicator does only that: it goes no further, so a second view in the scene does not take the
// same press as its own back key.
void ViewBase::onKeyEvent(tv::KeyCode key, tv::Event* event) {
    if (key != tv::KeyCode::Back) {
        onKeyReleased(key);
        return;
    }
    TipsManager* tips = TipsManager::getInstance();
    if (tips->hasWaiting()) {
        tips->hideWaiting();
        if (event) event->stopPropagation();
        return;
    }
    onBackKey();
}

void ViewBase::onKeyReleased(tv::KeyCode) {}

void ViewBase::onBackKey() { ViewManger::getInstance()->popCurrView(); }

// --- scene

void ViewBase::onEnter() {
    tv::Node::onEnter();
    EventCenter* events = EventCenter::getInstance();
    events->addImageacceptview(EventCenter::kLoadImageSuccess, this);
    events->addImageacceptview(EventCenter::kLoadImageFail, this);
    // Switches the back key on at each entry, so a view that wants it off has to call
    // setKeyboardEnable(false) after this method.
    setKeyboardEnable(true);
}

void ViewBase::onExit() {
    // The next screen loads its layout and pictures afresh; pictures still shown stay alive
    // through their widgets.
    tv::LayoutReader::destroyInstance();
    tv::TextureCache::getInstance()->removeAll();
    EventCenter* events = EventCenter::getInstance();
    events->removeImageacceptview(EventCenter::kLoadImageSuccess, this);
    events->removeImageacceptview(EventCenter::kLoadImageFail, this);
    removeKeyListener();
    stopListening();
    if (m_showsBottomBar) hideBottomBar();
    // No host answer may reach a screen that has left.
    ApiDelegate::clearCallbacksOf(this);
    tv::ImeDispatcher::getInstance()->detach();
    // The base class leaves last, mirroring onEnter, where it enters first.
    tv::Node::onExit();
}
