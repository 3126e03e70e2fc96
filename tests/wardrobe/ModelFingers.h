#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Geometry.h"

namespace tvtest {

// Fingers on the screen for the model's touch tests, in world coordinates: each call is one
// phase of the fingers named, delivered at once as the engine does.
class ModelFingers {
public:
    using Finger = std::pair<int, tv::Vec2>;

    static void down(std::vector<Finger> fingers) { send(Code::Began, std::move(fingers)); }
    static void move(std::vector<Finger> fingers) { send(Code::Moved, std::move(fingers)); }
    static void up(std::vector<Finger> fingers) { send(Code::Ended, std::move(fingers)); }
    static void cancel(std::vector<Finger> fingers) { send(Code::Cancelled, std::move(fingers)); }

private:
    using Code = tv::EventTouch::Code;

    static void send(Code code, std::vector<Finger> fingers) {
        tv::Director::getInstance()->eventDispatcher()->dispatchTouches(code, fingers);
    }
};

}  // namespace tvtest
