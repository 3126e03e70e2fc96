#include "social/DiaryRecord.h"

#include "app/ViewManger.h"

void DiaryRecord::openIn(int viewId, int leaving) const {
    // The next screen copies the record while it enters, before this call returns; a copy, so
    // the record may belong to the screen that is left.
    DiaryRecord record = *this;
    ViewManger* views = ViewManger::getInstance();
    views->showView(viewId, static_cast<void*>(&record));
    views->removeFromHistory(leaving);
}
