/*
 * Lists which fixture, and where needed which handler, belongs to each wardrobe and virtual model
 * command. Rows with a handler lead to roads that check the request and work on the server's
 * state; rows without one name only their answer. The model command carries two fixtures, one for
 * each model. Registering a model uses the shared minimal success answer instead of a file of its
 * own.
 */
#include "protocol/Cmd.h"
#include "tools/demo-server/BatchOrderRoads.h"
#include "tools/demo-server/ModelRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"
#include "tools/demo-server/WardrobeRoads.h"

namespace tv::demo {

// The commands the wardrobe and virtual model screens send.
std::span<const CommandRoute> wardrobeRoutes() {
    // Static because the returned span only points at the rows: a plain local array would be gone
    // once the function returned. It is built on the first call and shared by later ones.
    static const CommandRoute kRoutes[] = {
        // wardrobe decoration packages
        {Cmd::kDecorationPackages, "146-decoration-packages"},
        // wardrobe, clothes and virtual model
        {Cmd::kWardrobeTip, "138-wardrobe-tip"},
        {Cmd::kWardrobe, "139-wardrobe", &WardrobeRoads::wardrobe},
        {Cmd::kDeleteGarment, "143-delete-garment", &WardrobeRoads::deleteGarments},
        {Cmd::kGarmentTags, "144-garment-tags", &WardrobeRoads::garmentTags},
        {Cmd::kSaveTags, "145-save-tags", &WardrobeRoads::saveTags},
        {Cmd::kBatchCutout, "157-batch-cutout", &BatchOrderRoads::create},
        {Cmd::kCancelBatchCutout, "158-cancel-batch-cutout"},
        {Cmd::kGarmentInfo, "165-garment-info"},
        {Cmd::kApplyDecoration, "167-apply-decoration"},
        {Cmd::kGarmentPictures, "224-garment-pictures"},
        {Cmd::kExpandWardrobe, "226-expand-wardrobe"},
        // virtual model
        {Cmd::kModel, ModelRoads::kFemaleModel, &ModelRoads::model, ModelRoads::kMaleModel},
        {Cmd::kSaveModel, "136-save-model", &ModelRoads::savePart},
        {Cmd::kUploadShare, "99995-share-picture", &ModelRoads::sharePicture},
        {Cmd::kSaveModelBody, "166-body-pictures"},
        {Cmd::kRegisterModel, kMinimalSuccess},
        {Cmd::kFittingTemplates, "154-fitting-templates", &ModelRoads::templates},
        {Cmd::kBodyShow, "155-body-show"},
        {Cmd::kHeadShow, "169-head-show"},
        {Cmd::kUploadGarment, "1603-upload-garment", &WardrobeRoads::uploadGarment},
        {Cmd::kUploadCutout, "1604-upload-cutout", &WardrobeRoads::uploadCutout},
        {Cmd::kCommitClip, "1602-commit-clip"},
    };
    // The span takes its length from the array, so a new row needs no count changed.
    return kRoutes;
}

}  // namespace tv::demo
