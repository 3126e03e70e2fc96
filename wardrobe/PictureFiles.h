#pragma once

#include <string>

// Server pictures as files: which addresses are pictures the model and show screens load, and
// keeping a copy of a downloaded one.
class PictureFiles {
public:
    static constexpr const char* kKeptFolder = "saved/";

    // True for an address ending in ".jpg" or ".png" (lower case).
    static bool isJpgOrPng(const std::string& url);
    // Copies the cached download of `url` into the writable directory's kept pictures; false
    // when it has not arrived or cannot be written.
    static bool keep(const std::string& url);
    // Where keep() puts the copy of `url`.
    static std::string keptPath(const std::string& url);
};
