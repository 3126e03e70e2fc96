/*
 * Turns the program's arguments into a DesktopSettings, a help flag and an error text, and keeps
 * the usage text that documents them. A caller runs parse() first and reads error() when it
 * returns false, then looks at helpAsked(), then uses settings(). DesktopProgram::run parses with
 * the same object twice when a tour brings options of its own, the second time with those options
 * placed before the typed ones.
 */
#pragma once

#include <string>
#include <vector>

#include "desktop/DesktopSettings.h"

// The options of the trevolune program.
class DesktopCommandLine {
public:
    // DesktopProgram::run prints this to stdout for --help and to stderr after a failed parse. The
    // defaults named here are plain text, so a changed default in DesktopSettings, such as the
    // folder "out", has to be changed here as well.
    static constexpr const char* kUsage =
        "usage: trevolune [options]\n"
        "  --window | --headless     run in a window or headless (default: a window when a\n"
        "                            display is there and no tour is given, else headless)\n"
        "  --scale F                 window scale, 0 < F <= 4 (default: fit the display)\n"
        "  --tour FILE               play a tour (desktop/TOUR_FORMAT.md) and exit; with\n"
        "                            --window it plays in the window\n"
        "  --out DIR                 folder for the tour's screenshots (default: out)\n"
        "  --edition user|celebrity  the edition (default: user)\n"
        "  --resources DIR           resource folder (default: resources/ of the source tree)\n"
        "  --writable DIR            writable directory (default: $XDG_DATA_HOME/trevolune or\n"
        "                            ~/.local/share/trevolune)\n"
        "  --server URL              use the server at URL (http[s]://host:port) instead of\n"
        "                            starting the demo server\n"
        "  --server-face URL         the app server's result endpoint\n"
        "  --server-face-new URL     the account and payment platform\n"
        "  --pay-face URL            the payment page\n"
        "  --pictures DIR            where the camera and the album pick pictures from\n"
        "  --login-profile FILE      the account the host's login hands over (key = value lines;\n"
        "                            default with the demo server: its demo user, 57)\n"
        "  --login-user ID           the same, with only a user id\n"
        "  --logged-out              the host's login hands over nobody (it is backed out)\n"
        "  --pay-result N            what the payment page reports (default: 0)\n"
        "  --update-answer none|cancel|update\n"
        "                            the button pressed in the update dialog (default: none)\n"
        "  --quiet                   leave info lines out of the log\n"
        "  --help                    this text\n";

    // False with error() set for an unknown option, a missing or bad value.
    bool parse(const std::vector<std::string>& arguments);

    // A reference into this object, not a copy: a later parse() can change what it shows, so a
    // caller that needs an old value across a second parse copies it first.
    const DesktopSettings& settings() const { return m_settings; }
    bool helpAsked() const { return m_helpAsked; }
    const std::string& error() const { return m_error; }

private:
    bool fail(std::string error);
    bool takeFlag(const std::string& name);
    bool takeValue(const std::string& name, const std::string& value);
    bool takeHostValue(const std::string& name, const std::string& value);
    // The usage text admits 0 < F <= 4; the 0 that means "fit the display" is the default of
    // DesktopSettings::scale.
    bool readScale(const std::string& value);
    bool readUrl(const std::string& name, const std::string& value, std::string& out);
    bool readLoginUser(const std::string& value);

    // Starts with the defaults of DesktopSettings, which stand for options nobody gave.
    DesktopSettings m_settings;
    bool m_helpAsked = false;
    std::string m_error;
};
