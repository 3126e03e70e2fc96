/*
 * Gives screens of fan-show tiles shared ways to fill, mark, find and place a tile through fixed
 * child paths. A screen clones and fills a tile and names it by order id, so that childNamed finds
 * it when a flower answer comes and showFlowerGiven can update it in place.
 */
#include "social/FanShowGridView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

const char* FanShowGridView::kindBadge(int userType) {
    switch (userType) {
        case 1:
            return "daren.png";
        case 2:
            return "star.png";
        case 3:
            return "fans.png";
        default:
            return "";
    }
}

void FanShowGridView::fillTile(tv::Widget* tile, const std::string& photo,
                               const std::string& avatar, const std::string& nickname,
                               int flowers) {
    loadImage(tile, kPhoto, photo);
    loadImage(tile, kAvatar, avatar);
    setText(tile, kNickname, nickname);
    setText(tile, kFlowerCount, std::to_string(flowers));
}

void FanShowGridView::setFlower(tv::Widget* tile, bool given, Action give) {
    tv::ImageView* flower = setPicture(tile, kFlower, given ? kFlowerGiven : kFlowerOpen);
    if (!flower) return;
    if (given) {
        flower->setTouchEnabled(false);
        return;
    }
    onTap(flower, std::move(give));
}

// Sets no handler; switching touch off is what disarms the one setFlower attached while the flower
// was open.
void FanShowGridView::showFlowerGiven(tv::Widget* tile, int flowers) {
    if (tv::ImageView* flower = setPicture(tile, kFlower, kFlowerGiven))
        flower->setTouchEnabled(false);
    setText(tile, kFlowerCount, std::to_string(flowers));
}

void FanShowGridView::setKindBadge(tv::Widget* tile, int userType) {
    const std::string badge = kindBadge(userType);
    if (!badge.empty()) setPicture(tile, kKindBadge, badge);
}

tv::Widget* FanShowGridView::childNamed(tv::ScrollView* list, const std::string& name) {
    // An empty name is refused up front, so it cannot match a child that has no name.
    if (!list || name.empty()) return nullptr;
    return dynamic_cast<tv::Widget*>(list->getInnerContainer()->getChildByName(name));
}

// A fresh parameter replaces the widget's old one, so the alignment and all four margins come from
// the arguments.
void FanShowGridView::place(tv::Widget* widget, tv::RelativeAlign align, const tv::Margin& margin) {
    tv::RelativeLayoutParameter parameter(align);
    parameter.setMargin(margin);
    widget->setLayoutParameter(parameter);
}
