#pragma once

#include "platform/engine/ActionInstant.h"

namespace tv {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

}  // namespace tv
