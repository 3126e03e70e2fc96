#pragma once

#include "platform/engine/ActionInterval.h"

namespace tv {

// Does nothing for its duration; the pause inside a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration);

    void update(float) override {}
};

}  // namespace tv
