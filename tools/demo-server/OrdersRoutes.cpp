#include "protocol/Cmd.h"
#include "tools/demo-server/StylingOrderRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the styling order screens send. The orders themselves live in the server's
// OrderBook; the answer files are what the roads start from or what a command answers as is.
std::span<const CommandRoute> ordersRoutes() {
    using Roads = StylingOrderRoads;
    static const CommandRoute kRoutes[] = {
        // the user's styling orders
        {Cmd::kRequirementOptions, "151-requirement-options"},
        {Cmd::kShopPreview, "407-shop-preview"},
        {Cmd::kStylingOrder, "4020-styling-order", &Roads::reservePayOrder},
        {Cmd::kSubmitRequirement, "402-requirement-submitted", &Roads::submitRequirement,
         Roads::kOptions},
        {Cmd::kOpenedWardrobe, "406-opened-wardrobe"},
        {Cmd::kHideGarment, "601-hide-garment"},
        {Cmd::kMyOrders, "409-my-orders", &Roads::myOrders},
        {Cmd::kMyOrderDetail, "149-order-detail", &Roads::orderDetail, Roads::kWardrobe},
        {Cmd::kOrderTrack, "148-order-track", &Roads::orderTrack},
        {Cmd::kOrderChange, "147-order-change", &Roads::changeOrder},
        {Cmd::kOrderPhotosBack, kMinimalSuccess, &Roads::outfitPictures, Roads::kWardrobe},
        {Cmd::kUploadCertification, "99999-certification-upload", &Roads::photoUpload},
        // the stylist's order management
        {Cmd::kOrderTabs, "212-order-tabs", &Roads::deskTab, Roads::kWardrobe},
        {Cmd::kOrderDetail, "213-order-detail", &Roads::deskDetail, Roads::kWardrobe},
        {Cmd::kRequirementToDress, "215-requirement-to-dress", &Roads::requirementToDress},
        {Cmd::kOrderWardrobe, "232-order-wardrobe", &Roads::openWardrobe, Roads::kWardrobe},
        {Cmd::kSubmitOutfit, "233-outfit-submitted", &Roads::sendOutfit, Roads::kWardrobe},
        {Cmd::kOrderAction, "216-order-action", &Roads::answerOrder},
    };
    return kRoutes;
}

}  // namespace tv::demo
