#pragma once

#include <memory>
#include <utility>

// How a control's callbacks on widgets reach the control. The widgets are the layout's and may
// outlive the control that bound them (clones even copy the callbacks), so a callback holds a
// weak link and does nothing once the control is gone.
template <class Control>
class ControlLink {
public:
    explicit ControlLink(Control* control) : m_control(std::make_shared<Control*>(control)) {}
    ControlLink(const ControlLink&) = delete;
    ControlLink& operator=(const ControlLink&) = delete;

    // A callable that forwards its arguments to `handler` on the control while it lives.
    template <class Handler>
    auto bind(Handler handler) const {
        return [link = std::weak_ptr<Control*>(m_control), handler](auto&&... args) {
            if (const std::shared_ptr<Control*> control = link.lock()) {
                ((*control)->*handler)(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<Control*> m_control;
};
