#pragma once

#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ImageView.h"

class ViewBase;

// The picture widgets of a list whose downloads may still be on their way, so that a list that is
// emptied stops waiting for them.
class PendingPictures {
public:
    void add(tv::ImageView* picture);
    // Takes every widget out of the view's waiting lists and forgets them.
    void forgetAll(ViewBase& view);
    size_t size() const { return m_pictures.size(); }

private:
    std::vector<tv::RefPtr<tv::ImageView>> m_pictures;
};
