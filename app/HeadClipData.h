#pragma once

#include <string>

// What the head crop needs from the screen that opens it: the picked photo and the view to show
// again with the cropped file. The opener fills the process-wide record `headclipdata` and opens
// the crop with a pointer to it.
class HeadClipData {
public:
    std::string imagePath;
    int returnViewId = 0;
};

// Emptied whenever the process state is released, so one test or run never sees another's photo.
extern HeadClipData headclipdata;
