#pragma once

#include "platform/ui/LayoutParameter.h"

namespace tv {

// Cross-axis placement in a linear panel: Left/Right/CenterHorizontal in a vertical one,
// Top/Bottom/CenterVertical in a horizontal one. None is the start side (left or top).
enum class LinearGravity { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };

class LinearLayoutParameter : public LayoutParameter {
public:
    LinearLayoutParameter() = default;
    explicit LinearLayoutParameter(LinearGravity gravity) : m_gravity(gravity) {}

    LayoutParameterType type() const override { return LayoutParameterType::Linear; }
    std::unique_ptr<LayoutParameter> clone() const override;

    void setGravity(LinearGravity gravity) { m_gravity = gravity; }
    LinearGravity gravity() const { return m_gravity; }

private:
    LinearGravity m_gravity = LinearGravity::None;
};

}  // namespace tv
