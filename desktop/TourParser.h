#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/TourScript.h"

// Reads the tour format of desktop/TOUR_FORMAT.md. Every bad line is reported, not just the first.
class TourParser {
public:
    static constexpr double kMaxWaitSeconds = 3600;
    static constexpr double kMaxHoldSeconds = 60;
    static constexpr double kMaxDragDistance = 2000;

    static TourScript parse(const std::string& text);
    // A file that cannot be read gives one error at line 0.
    static TourScript parseFile(const std::string& path);

    // "a/b/c" -> {"a", "b", "c"}; nullopt for an empty path, an empty name in it, or a position
    // ("[2]") that is not a whole number from 1 or that stands first.
    static std::optional<std::vector<std::string>> splitPath(const std::string& path);

private:
    // The command of one line (without its line number), or an error message.
    struct LineResult {
        std::optional<TourCommand> command;
        std::string error;
    };

    static LineResult parseLine(const std::string& word, const std::string& rest);
    static LineResult parseEdition(const std::string& rest);
    static LineResult parseLogin(const std::string& rest);
    static LineResult parseWait(const std::string& rest);
    static LineResult parsePathCommand(TourCommand::Kind kind, const std::string& word,
                                       const std::string& rest);
    static LineResult parseTapAt(const std::string& rest);
    static LineResult parseHold(const std::string& rest);
    static LineResult parseDrag(const std::string& rest);
    static LineResult parseOpen(const std::string& rest);
    static LineResult parseKey(const std::string& rest);
    static LineResult parseType(const std::string& rest);
    static LineResult parseScreenshot(const std::string& rest);
    // The words of an "option" line, or an error message.
    static std::string parseOption(const std::string& rest, std::vector<std::string>& words);
};
