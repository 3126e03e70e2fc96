#pragma once

#include <string>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/DemoState.h"
#include "tools/demo-server/FixtureStore.h"
#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

// What a road (a command answered by code) gets to work with.
struct RoadCall {
    const ReceivedRequest& request;
    const std::string& fixture;  // the command's answer file, the server's address filled in
    const FixtureStore& fixtures;
    const std::string& baseUrl;
    DemoState& state;
    Envelope envelope;

    std::string answerFile(const std::string& name) const { return fixtures.answer(name, baseUrl); }
    Answer refuse(const std::string& reason) const { return Answer::refusal(envelope, reason); }
};

}  // namespace tv::demo
