#pragma once

#include <string_view>

// The name of a class as written in the source ("FirstPageView"), read from the compiler's own
// spelling of the function, so registration needs no second copy of the name.
template <class T>
constexpr std::string_view typeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    // GCC: "... [with T = FirstPageView; ...]"; Clang: "... [T = FirstPageView]".
    constexpr std::string_view marker = "T = ";
    constexpr size_t start = signature.find(marker) + marker.size();
    constexpr size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}
