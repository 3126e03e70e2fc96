#include "app/OrderDeskTab.h"

void OrderDeskTab::install(Setter setter) { current() = std::move(setter); }

void OrderDeskTab::set(int tab) {
    // A copy: the setter may replace itself.
    const Setter setter = current();
    if (setter) setter(tab);
}

OrderDeskTab::Setter& OrderDeskTab::current() {
    static Setter setter;
    return setter;
}
