#include "protocol/Cmd.h"
#include "tools/demo-server/ShadowRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the styling order screens send.
std::span<const CommandRoute> ordersRoutes() {
    static const CommandRoute kRoutes[] = {
        // the user's styling orders
        {Cmd::kRequirementOptions, "151-requirement-options"},
        {Cmd::kShopPreview, "407-shop-preview"},
        {Cmd::kStylingOrder, "4020-styling-order"},
        {Cmd::kSubmitRequirement, "402-requirement-submitted"},
        {Cmd::kOpenedWardrobe, "406-opened-wardrobe"},
        {Cmd::kHideGarment, "601-hide-garment"},
        {Cmd::kMyOrders, "409-my-orders"},
        // a paid-photo order is the shadow service's (ShadowRoads), any other the file's
        {Cmd::kMyOrderDetail, "149-order-detail", &ShadowRoads::orderDetail},
        {Cmd::kOrderTrack, "148-order-track"},
        {Cmd::kOrderChange, "147-order-change", &ShadowRoads::changeOrder},
        {Cmd::kOrderPhotosBack, kMinimalSuccess},
        // the stylist's order management
        {Cmd::kOrderTabs, "212-order-tabs"},
        {Cmd::kOrderDetail, "213-order-detail"},
        {Cmd::kRequirementToDress, "215-requirement-to-dress"},
        {Cmd::kOrderWardrobe, "232-order-wardrobe"},
        {Cmd::kSubmitOutfit, "233-outfit-submitted"},
        {Cmd::kOrderAction, "216-order-action"},
    };
    return kRoutes;
}

}  // namespace tv::demo
