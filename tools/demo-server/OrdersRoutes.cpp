#include "tools/demo-server/StylingOrderRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the styling order screens send. The orders themselves live in the server's
// OrderBook; the answer files are what the roads start from or what a command answers as is.
std::span<const CommandRoute> ordersRoutes() {
    using Roads = StylingOrderRoads;
    static const CommandRoute kRoutes[] = {
        // the user's styling orders
        {151, "151-requirement-options"},
        {407, "407-shop-preview"},
        {4020, "4020-styling-order", &Roads::reservePayOrder},
        {402, "402-requirement-submitted", &Roads::submitRequirement, Roads::kOptions},
        {406, "406-opened-wardrobe"},
        {601, "601-hide-garment"},
        {409, "409-my-orders", &Roads::myOrders},
        {149, "149-order-detail", &Roads::orderDetail, Roads::kWardrobe},
        {148, "148-order-track", &Roads::orderTrack},
        {147, "147-order-change", &Roads::changeOrder},
        {150, kMinimalSuccess, &Roads::outfitPictures, Roads::kWardrobe},
        {99999, "99999-certification-upload", &Roads::photoUpload},
        // the stylist's order management
        {212, "212-order-tabs", &Roads::deskTab, Roads::kWardrobe},
        {213, "213-order-detail", &Roads::deskDetail, Roads::kWardrobe},
        {215, "215-requirement-to-dress", &Roads::requirementToDress},
        {232, "232-order-wardrobe", &Roads::openWardrobe, Roads::kWardrobe},
        {233, "233-outfit-submitted", &Roads::sendOutfit, Roads::kWardrobe},
        {216, "216-order-action", &Roads::answerOrder},
    };
    return kRoutes;
}

}  // namespace tv::demo
