#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/ModelState.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The users' virtual models and the fitting room's shared pictures. Every user starts with the
// female model of the fixtures; a part saved for the other sex turns the model into that sex,
// with that sex's body pictures and head.
class ModelRoads {
public:
    static constexpr const char* kFemaleModel = "135-model";
    static constexpr const char* kMaleModel = "135-model-male";
    static constexpr int kServerMale = 0;
    static constexpr int kServerFemale = 1;

    // 135: the user's stored model.
    static Answer model(const RoadCall& call);
    // 136: one part saved; the answer carries its id.
    static Answer savePart(const RoadCall& call);
    // 154: the fitting room's template garments of one category, a page of them.
    static Answer templates(const RoadCall& call);
    // 99995: the shared picture kept, answered with the address it can be fetched from.
    static Answer sharePicture(const RoadCall& call);

private:
    static ModelState::Model storedModel(const RoadCall& call, int userId);
    static ModelState::Model fixtureModel(const RoadCall& call, int sex);
};

}  // namespace tv::demo
