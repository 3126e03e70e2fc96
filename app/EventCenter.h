#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "app/EventKey.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class EventListenerCustom;
}  // namespace tv

class ViewBase;

// Carries server answers from the parsers to the screens by event name, and image download
// results to the views that wait for pictures. One listener per name: registering a name
// replaces whoever held it. Main thread only.
//
// Typed keys (EventKey, HandOverKey) are the way in for senders and listeners: the data pointer
// underneath is cast back to the key's type here and nowhere else. A typed dispatch carries its
// data's type, so where one name carries two kinds of data (two keys of one name), a typed
// listener hears only its own kind; the other kind counts as not heard.
class EventCenter {
public:
    using Callback = std::function<void(tv::EventCustom* event)>;

    static constexpr const char* kLoadImageSuccess = "LOAD_IMAGE_SUCCESS";
    static constexpr const char* kLoadImageFail = "LOAD_IMAGE_FAIL";

    static EventCenter* getInstance();
    static void release();

    tv::EventListenerCustom* addListener(const std::string& name, Callback callback);
    void removeListener(const std::string& name);
    void removeListener(tv::EventListenerCustom* listener);
    void removeAllListeners();
    bool hasListener(const std::string& name) const { return m_listeners.count(name) > 0; }

    // Synchronous: the listener has run when the call returns. True when a listener ran; the
    // sender keeps its data either way and deletes a record nobody took.
    bool dispatchEvent(const std::string& name, void* data = nullptr);
    // For records the listener keeps: handed over when a listener ran, deleted here otherwise.
    template <class T>
    bool dispatchHandOver(const std::string& name, std::unique_ptr<T> record) {
        if (!dispatchTyped(name, record.get(), typeid(T))) return false;
        record.release();
        return true;
    }

    // --- typed events
    template <class T>
    bool dispatch(EventKey<T> key, const std::type_identity_t<T>& data) {
        return dispatchTyped(key.name, const_cast<T*>(&data), typeid(T));
    }
    bool dispatch(EventKey<void> key) { return dispatchEvent(key.name); }
    template <class T>
    bool dispatch(HandOverKey<T> key, std::unique_ptr<std::type_identity_t<T>> record) {
        return dispatchHandOver(key.name, std::move(record));
    }

    // The callback gets the sender's data; an event that arrives without its data is dropped.
    template <class T>
    tv::EventListenerCustom* listen(EventKey<T> key,
                                    std::type_identity_t<std::function<void(const T&)>> callback) {
        return addListener(
            key.name,
            [key, callback = std::move(callback)](tv::EventCustom* event) {
                if (const T* data = static_cast<const T*>(dataOf(key.name, event))) callback(*data);
            },
            &typeid(T));
    }
    tv::EventListenerCustom* listen(EventKey<void> key, std::function<void()> callback) {
        return addListener(key.name,
                           [callback = std::move(callback)](tv::EventCustom*) { callback(); });
    }
    template <class T>
    tv::EventListenerCustom* listen(
        HandOverKey<T> key,
        std::type_identity_t<std::function<void(std::unique_ptr<T>)>> callback) {
        return addListener(
            key.name,
            [key, callback = std::move(callback)](tv::EventCustom* event) {
                if (void* data = dataOf(key.name, event))
                    callback(std::unique_ptr<T>(static_cast<T*>(data)));
            },
            &typeid(T));
    }

    // The data type of the typed dispatch under way; null outside one and during an untyped one.
    const std::type_info* typeInFlight() const { return m_dispatchType; }

    void addImageacceptview(const std::string& key, ViewBase* view);
    void removeImageacceptview(const std::string& key, ViewBase* view);
    bool hasImageacceptview(const std::string& key, const ViewBase* view) const;
    // Hands the URL to onLoadComplete / onLoadError of every view listed under the key.
    void exeImageLoaded(const std::string& key, const std::string& url);
    void exeImageLoaderr(const std::string& key, const std::string& url);

private:
    EventCenter() = default;
    virtual ~EventCenter();
    EventCenter(const EventCenter&) = delete;
    EventCenter& operator=(const EventCenter&) = delete;

    // A listener that names its data's type ignores typed dispatches of any other type.
    tv::EventListenerCustom* addListener(const std::string& name, Callback callback,
                                         const std::type_info* accepts);
    bool dispatchTyped(const std::string& name, void* data, const std::type_info& type);
    // The event's data; null (with a warning naming the event) when it came without any.
    static void* dataOf(const char* name, tv::EventCustom* event);
    void callImageViews(const std::string& key, const std::string& url, bool loaded);

    std::map<std::string, tv::RefPtr<tv::EventListenerCustom>> m_listeners;
    std::map<std::string, std::vector<ViewBase*>> m_imageViews;
    // Bumped by every listener registered here, so a dispatch can tell whether one ran.
    unsigned long m_listenerRuns = 0;
    // The type of the data of the typed dispatch under way; null for an untyped one.
    const std::type_info* m_dispatchType = nullptr;
};
