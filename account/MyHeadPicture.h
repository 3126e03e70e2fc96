#pragma once

#include <string>

// The head picture address of the logged-in user, written by the answers that carry it and shown
// by the my page. It belongs to the user it was written for: after a logout, or for another
// user, there is none.
class MyHeadPicture {
public:
    // Plugs this store into the answers (MyZvHeadIcon); the registrar does it.
    static void install();
    static void remember(const std::string& url);
    // "" unless written for the user now logged in.
    static std::string current();
    static void forget();

private:
    static int& owner();
    static std::string& url();
};
