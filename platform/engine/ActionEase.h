#pragma once

#include "platform/engine/ActionInterval.h"
#include "platform/engine/Easing.h"

namespace tv {

// Runs an interval action along an easing curve; same duration as the action.
class ActionEase : public ActionInterval {
public:
    static ActionEase* create(ActionInterval* action, EaseType type, float rate = 2.0f);
    ActionEase(ActionInterval* action, EaseType type, float rate);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    ActionInterval* m_inner = nullptr;
    EaseType m_type = EaseType::In;
    float m_rate = 2.0f;
};

}  // namespace tv
