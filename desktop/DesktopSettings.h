#pragma once

#include <string>

#include "platform/host/DesktopHostConfig.h"

// Which way the program runs: a window, headless, or the default (a window when a display is
// there, headless for a tour or without a display).
enum class RunMode { Auto, Window, Headless };

enum class Edition { User, Celebrity };

// Everything the command line can set. Empty texts mean "the default": the resources of the
// source tree, the engine's writable directory, the library's server addresses.
struct DesktopSettings {
    RunMode mode = RunMode::Auto;
    float scale = 0.0f;  // window scale; 0 fits the window to the display
    Edition edition = Edition::User;
    std::string resourceDir;
    std::string writableDir;
    // Set: no demo server is started. serverBase derives every address; the single addresses
    // override it one by one.
    std::string serverBase;
    std::string serverFace;
    std::string serverFaceNew;
    std::string payFace;
    std::string tourFile;
    std::string outputDir = "out";
    bool quiet = false;  // drops info lines from the log
    // The host's login backs out instead of handing over the demo server's demo user.
    bool loggedOut = false;
    tv::DesktopHostConfig host;

    bool usesOutsideServer() const {
        return !serverBase.empty() || !serverFace.empty() || !serverFaceNew.empty() ||
               !payFace.empty();
    }
};
