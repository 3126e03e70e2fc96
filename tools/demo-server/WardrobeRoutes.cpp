#include "tools/demo-server/ModelRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the wardrobe and virtual model screens send.
std::span<const CommandRoute> wardrobeRoutes() {
    static const CommandRoute kRoutes[] = {
        // wardrobe decoration packages
        {146, "146-decoration-packages"},
        // wardrobe, clothes and virtual model
        {138, "138-wardrobe-tip"},
        {139, "139-wardrobe"},
        {143, "143-delete-garment"},
        {144, "144-garment-tags"},
        {145, "145-save-tags"},
        {157, "157-batch-cutout"},
        {158, "158-cancel-batch-cutout"},
        {165, "165-garment-info"},
        {167, "167-apply-decoration"},
        {224, "224-garment-pictures"},
        {226, "226-expand-wardrobe"},
        // virtual model
        {135, ModelRoads::kFemaleModel, &ModelRoads::model, ModelRoads::kMaleModel},
        {136, "136-save-model", &ModelRoads::savePart},
        {99995, "99995-share-picture", &ModelRoads::sharePicture},
        {166, "166-body-pictures"},
        {137, kMinimalSuccess},
        {154, "154-fitting-templates"},
        {155, "155-body-show"},
        {169, "169-head-show"},
        {1603, "1603-upload-garment"},
        {1604, "1604-upload-cutout"},
        {1602, "1602-commit-clip"},
    };
    return kRoutes;
}

}  // namespace tv::demo
