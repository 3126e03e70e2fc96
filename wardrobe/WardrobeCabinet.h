#pragma once

#include <array>
#include <functional>
#include <string>

namespace tv {
class ImageView;
}  // namespace tv

class ViewBase;
class YiGuiRes;

// The cabinet a wardrobe is shown in: its body, two doors, a top and a bottom piece drawn from
// the owner's decoration pictures, and the doors sliding apart and back.
class WardrobeCabinet {
public:
    static constexpr float kDoorSeconds = 0.5f;
    static constexpr float kDoorTravel = 400;
    static constexpr int kDoorActionTag = 35;

    struct Pieces {
        tv::ImageView* body = nullptr;
        tv::ImageView* leftDoor = nullptr;
        tv::ImageView* rightDoor = nullptr;
        tv::ImageView* top = nullptr;
        tv::ImageView* bottom = nullptr;
    };
    using Pictures = std::array<std::string, 5>;

    // Body, left door, right door, top piece and bottom piece of the record, each replaced by
    // its fallback where it is empty.
    static Pictures picturesOf(const YiGuiRes& wardrobe);

    // Body and doors load their picture (an empty one keeps the picture they have); the top and
    // bottom pieces are shown with theirs, or hidden when they have none.
    static void setMen(ViewBase& owner, const Pieces& pieces, const Pictures& pictures);

    // The doors move apart by kDoorTravel each; `onOpened` runs when the right door arrives.
    static void slideOpen(const Pieces& pieces, std::function<void()> onOpened);
    // The doors move back to the x positions given; `onClosed` runs when the right door arrives.
    static void slideClosed(const Pieces& pieces, float leftX, float rightX,
                            std::function<void()> onClosed);
};
