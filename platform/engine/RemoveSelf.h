#pragma once

#include "platform/engine/ActionInstant.h"

namespace tv {

// Removes the target from its parent with clean-up (its actions, this one included, stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
};

}  // namespace tv
