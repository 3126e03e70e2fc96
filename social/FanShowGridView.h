#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/RelativeLayoutParameter.h"

namespace tv {
class ScrollView;
}  // namespace tv

// A screen with a grid of fan-show tiles (the celebrity home, the fan shows, the store page, the
// fans management): each tile is a clone of the layout's template with the outfit photo, the
// requester's avatar, nickname and flower count, and a flower that can be given once.
class FanShowGridView : public ViewBase {
public:
    static constexpr const char* kPhoto = "Image_75";
    static constexpr const char* kKindBadge = "Image_75/Image_76";
    static constexpr const char* kAvatar = "Panel_77/Image_78";
    static constexpr const char* kNickname = "Panel_77/Label_79";
    static constexpr const char* kFlowerCount = "Panel_77/Label_num";
    static constexpr const char* kFlower = "Panel_77/Image_80";
    static constexpr const char* kFlowerOpen = "huaduo2.png";   // a flower can still be given
    static constexpr const char* kFlowerGiven = "huaduo1.png";  // given, or not to be given

    // Badge pictures by user kind: 1 stylist, 2 celebrity, 3 ordinary user; "" for others.
    static const char* kindBadge(int userType);

    using ViewBase::ViewBase;

protected:
    void fillTile(tv::Widget* tile, const std::string& photo, const std::string& avatar,
                  const std::string& nickname, int flowers);
    // An open flower runs `give` when tapped; a given one does not react.
    void setFlower(tv::Widget* tile, bool given, Action give);
    // After a flower was given: the tile shows it and the new count.
    void showFlowerGiven(tv::Widget* tile, int flowers);
    // The layout's badge stays for an unknown kind.
    void setKindBadge(tv::Widget* tile, int userType);

    // The child of the list whose name is `name` (tiles are named by order id), or null.
    static tv::Widget* childNamed(tv::ScrollView* list, const std::string& name);
    static void place(tv::Widget* widget, tv::RelativeAlign align, const tv::Margin& margin);
};
