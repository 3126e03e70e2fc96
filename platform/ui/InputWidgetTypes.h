#pragma once

namespace tv {

// Registers "TextField", "ScrollView" and "PageView" with the layout reader (keys in
// LAYOUT_FORMAT.md). Programs call it once at start-up, before loading layouts; calling it
// again changes nothing.
class InputWidgetTypes {
public:
    static void registerTypes();
};

}  // namespace tv
