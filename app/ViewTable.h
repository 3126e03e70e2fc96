#pragma once

#include <span>
#include <string>

// How a view id is shown: as the current screen, as the bar, or as a pop-up panel.
enum class ViewKind { Screen, Menu, Panel };

// One view id: the class it builds in the user edition and, where it differs, in the
// celebrity edition; its layer; and the subsystem that owns the class.
struct ViewTableEntry {
    int id;
    const char* userClass;
    const char* mingrenClass;  // null: the same class in both editions
    ViewKind kind;
    int subsystem;
};

// The view-id table: every id from 1 to 113 except 15, which names nothing.
class ViewTable {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 113;

    static std::span<const ViewTableEntry> entries();
    // Null for an id outside the table.
    static const ViewTableEntry* find(int id);
    // The class the id builds in the given edition; "" for an id outside the table.
    static std::string className(int id, bool mingrenEdition);
    // Whether some id builds the class in some edition.
    static bool isKnownClass(const std::string& className);
};
