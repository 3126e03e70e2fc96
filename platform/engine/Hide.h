#pragma once

#include "platform/engine/ActionInstant.h"

namespace tv {

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

}  // namespace tv
