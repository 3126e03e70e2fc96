#pragma once

#include <functional>
#include <string>

// Where the answers that carry the logged-in user's head picture put its URL. The my page that
// shows it sits above the protocol, so the app entry plugs its field in here.
class MyZvHeadIcon {
public:
    using Store = std::function<void(const std::string& url)>;

    // An empty store unplugs it.
    static void install(Store store);
    // Without a store the URL has nowhere to go and is dropped.
    static void write(const std::string& url);

private:
    static Store& current();
};
