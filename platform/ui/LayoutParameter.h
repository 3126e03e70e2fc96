#pragma once

#include <memory>
#include <string>

namespace tv {

// Space kept free around a widget by the layout that places it.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Margin() = default;
    Margin(float leftValue, float topValue, float rightValue, float bottomValue)
        : left(leftValue), top(topValue), right(rightValue), bottom(bottomValue) {}
    bool operator==(const Margin& other) const = default;
};

enum class LayoutParameterType { Linear, Relative };

// How a panel places one child. Widgets keep their own copy; change it through
// Widget::setLayoutParameter so the panel lays itself out again.
class LayoutParameter {
public:
    virtual ~LayoutParameter() = default;

    virtual LayoutParameterType type() const = 0;
    virtual std::unique_ptr<LayoutParameter> clone() const = 0;

    void setMargin(const Margin& margin) { m_margin = margin; }
    const Margin& margin() const { return m_margin; }

protected:
    LayoutParameter() = default;
    LayoutParameter(const LayoutParameter&) = default;
    LayoutParameter& operator=(const LayoutParameter&) = default;

private:
    Margin m_margin;
};

}  // namespace tv
