#pragma once

#include <string>

#include "platform/engine/RefPtr.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

// The hand-over of the single-field editor (view 23): the label it writes into, whether the
// value is a price, its title and the field it reads. The label is held, and written only while
// its screen is still shown, so a label of a screen that has gone is never touched.
class MyInfoEditopr {
public:
    tv::RefPtr<tv::Text> target;
    bool priceFlag = false;
    std::string title;
    tv::RefPtr<tv::TextField> source;

    // Writes the source field's text into the target label when there is some.
    void operator()() const;
    void clear();
};

extern MyInfoEditopr myinfoeditopr;
