#include "app/PageViewEx.h"

PageViewEx* PageViewEx::create() {
    auto* view = new PageViewEx();
    view->autorelease();
    return view;
}

// A drag shorter than the turn distance snaps back; at the first or last page a longer one
// springs back too, since the page index stays in range.
PageViewEx::PageViewEx() {
    setTurnThreshold(kTurnDistance);
    setPropagateTouchEvents(false);
}

tv::Widget* PageViewEx::createCloneInstance() const { return PageViewEx::create(); }
