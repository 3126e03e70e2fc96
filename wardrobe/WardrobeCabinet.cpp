/*
 * Slides a wardrobe's doors and puts pictures on its five parts, keeping no state of its own. The
 * caller passes the widgets in on each call and must keep the closed door positions itself,
 * because slideClosed needs them back. Both slides go through one helper, and the right door alone
 * carries the finished callback.
 */
#include "wardrobe/WardrobeCabinet.h"

#include <utility>

#include "app/ViewBase.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/ImageView.h"
#include "protocol/YiGuiRes.h"

namespace {

// A missing door counts as already arrived, so the callback still runs and the caller's follow-up
// is not lost.
void slide(tv::ImageView* door, float x, std::function<void()> arrived) {
    if (!door) {
        if (arrived) arrived();
        return;
    }
    // Ends a slide still under way, together with the callback in its sequence, so a reversed door
    // does not report the old arrival.
    door->stopActionByTag(WardrobeCabinet::kDoorActionTag);
    tv::FiniteTimeAction* move =
        tv::MoveTo::create(WardrobeCabinet::kDoorSeconds, tv::Vec2(x, door->position().y));
    tv::Action* action = move;
    if (arrived) action = tv::Sequence::create({move, tv::CallFunc::create(std::move(arrived))});
    // The tag goes on the outermost action, the one the next slide has to find and stop.
    action->setTag(WardrobeCabinet::kDoorActionTag);
    door->runAction(action);
}

void showPiece(ViewBase& owner, tv::ImageView* piece, const std::string& url) {
    if (!piece) return;
    piece->setVisible(!url.empty());
    if (!url.empty()) owner.loadImage(piece, url);
}

}  // namespace

WardrobeCabinet::Pictures WardrobeCabinet::picturesOf(const YiGuiRes& wardrobe) {
    Pictures pictures;
    // Slots run 0 body, 1 left door, 2 right door, 3 top, 4 bottom, and setMen reads them by the
    // same numbers.
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = wardrobe.decorationUrls[i].empty() ? wardrobe.fallbackUrls[i]
                                                         : wardrobe.decorationUrls[i];
    }
    return pictures;
}

void WardrobeCabinet::setMen(ViewBase& owner, const Pieces& pieces, const Pictures& pictures) {
    if (pieces.body) owner.loadImage(pieces.body, pictures[0]);
    if (pieces.leftDoor) owner.loadImage(pieces.leftDoor, pictures[1]);
    if (pieces.rightDoor) owner.loadImage(pieces.rightDoor, pictures[2]);
    showPiece(owner, pieces.top, pictures[3]);
    showPiece(owner, pieces.bottom, pictures[4]);
}

void WardrobeCabinet::slideOpen(const Pieces& pieces, std::function<void()> onOpened) {
    // The target is relative: a left door at x 300 goes to -100.
    if (pieces.leftDoor) slide(pieces.leftDoor, pieces.leftDoor->position().x - kDoorTravel, {});
    const float rightX = pieces.rightDoor ? pieces.rightDoor->position().x + kDoorTravel : 0;
    slide(pieces.rightDoor, rightX, std::move(onOpened));
}

void WardrobeCabinet::slideClosed(const Pieces& pieces, float leftX, float rightX,
                                  std::function<void()> onClosed) {
    slide(pieces.leftDoor, leftX, {});
    slide(pieces.rightDoor, rightX, std::move(onClosed));
}
