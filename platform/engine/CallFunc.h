#pragma once

#include <functional>

#include "platform/engine/ActionInstant.h"

namespace tv {

// Calls a function once when it runs (in a sequence: when its turn comes).
class CallFunc : public ActionInstant {
public:
    using Function = std::function<void()>;

    static CallFunc* create(Function function);
    explicit CallFunc(Function function);

    void update(float t) override;

private:
    Function m_function;
};

}  // namespace tv
