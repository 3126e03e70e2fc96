/*
 * Keeps one replaceable callback in a function-local static and passes head picture URLs to it.
 */
#include "protocol/MyZvHeadIcon.h"

#include <utility>

MyZvHeadIcon::Store& MyZvHeadIcon::current() {
    static Store store;
    return store;
}

void MyZvHeadIcon::install(Store store) { current() = std::move(store); }

void MyZvHeadIcon::write(const std::string& url) {
    if (current()) current()(url);
}
