#pragma once

#include "platform/ui/PageView.h"

// A horizontal page view that can sit inside other scrolling widgets: it keeps every touch it
// holds to itself (an enclosing scroll view never takes over its drags) and turns the page after
// a fixed drag instead of half a page width.
class PageViewEx : public tv::PageView {
public:
    // Points the current page must leave its place by for the view to turn.
    static constexpr float kTurnDistance = 50;

    static PageViewEx* create();
    PageViewEx();

protected:
    tv::Widget* createCloneInstance() const override;
};
