#pragma once

#include <functional>

// The tab the celebrity order desk (view 91) opens on belongs to the orders subsystem, which
// sits above the screens that start it over (the celebrity login opens the desk on its first
// tab); the orders registrar plugs its own setter in here.
class OrderDeskTab {
public:
    using Setter = std::function<void(int tab)>;
    static constexpr int kFirstTab = 0;

    // An empty setter unplugs it.
    static void install(Setter setter);
    // Without a setter the tab has nowhere to go.
    static void set(int tab);

private:
    static Setter& current();
};
