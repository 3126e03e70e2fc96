#pragma once

#include <string>

// An event name together with the type of the data its sender passes, so that senders and
// listeners agree on the type at compile time (EventCenter::dispatch, EventCenter::listen). The
// name stays the system's own text and converts to it where a call takes a plain name.
//
//   EventKey<SongHuaRes>  the listener reads the sender's record during the dispatch;
//   EventKey<void>        the event carries no data;
//   HandOverKey<YiGuiRes> the listener takes the record over (as a std::unique_ptr).
template <class T>
struct EventKey {
    const char* name;

    constexpr operator const char*() const { return name; }
    operator std::string() const { return name; }
};

template <class T>
struct HandOverKey {
    const char* name;

    constexpr operator const char*() const { return name; }
    operator std::string() const { return name; }
};
