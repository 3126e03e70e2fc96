#include "tools/demo-server/BatchOrderRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"
#include "tools/demo-server/WardrobeRoads.h"

namespace tv::demo {

// The commands the wardrobe and virtual model screens send.
std::span<const CommandRoute> wardrobeRoutes() {
    static const CommandRoute kRoutes[] = {
        // wardrobe decoration packages
        {146, "146-decoration-packages"},
        // wardrobe, clothes and virtual model
        {138, "138-wardrobe-tip"},
        {139, "139-wardrobe", &WardrobeRoads::wardrobe},
        {143, "143-delete-garment", &WardrobeRoads::deleteGarments},
        {144, "144-garment-tags", &WardrobeRoads::garmentTags},
        {145, "145-save-tags", &WardrobeRoads::saveTags},
        {157, "157-batch-cutout", &BatchOrderRoads::create},
        {158, "158-cancel-batch-cutout"},
        {165, "165-garment-info"},
        {167, "167-apply-decoration"},
        {224, "224-garment-pictures"},
        {226, "226-expand-wardrobe"},
        {135, "135-model"},
        {136, "136-save-model"},
        {166, "166-body-pictures"},
        {137, kMinimalSuccess},
        {154, "154-fitting-templates"},
        {155, "155-body-show"},
        {169, "169-head-show"},
        {1603, "1603-upload-garment", &WardrobeRoads::uploadGarment},
        {1604, "1604-upload-cutout", &WardrobeRoads::uploadCutout},
        {1602, "1602-commit-clip"},
    };
    return kRoutes;
}

}  // namespace tv::demo
