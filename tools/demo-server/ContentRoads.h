#pragma once

#include <optional>
#include <string>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The outfit diaries, the person search and the messages, answered from ContentState.
class ContentRoads {
public:
    // The wardrobe whose garments a published diary names.
    static constexpr const char* kWardrobeFixture = "139-wardrobe";
    static constexpr int kMaxPageSize = 100;
    static constexpr int kMaxDiaryChars = 200;

    // 110: a page of an owner's diaries (the page index from 0), the flowers given here counted
    // in and "isSend" set for the asking user.
    static Answer diaryPage(const RoadCall& call);
    // 115: one diary.
    static Answer diaryDetail(const RoadCall& call);
    // 116: a diary seen from its stylist: the diary and its author, the stylist's counts from
    // the answer file.
    static Answer stylistDiary(const RoadCall& call);
    // 117: deletes a diary (one that is gone already counts as deleted).
    static Answer deleteDiary(const RoadCall& call);
    // 99996: publishes a diary: the text, the garments of the wardrobe named in "appId" and the
    // uploaded photo; it comes first in the author's list.
    static Answer publishDiary(const RoadCall& call);
    // The flowers a diary started with, for the flower road; nothing when there is no such
    // diary.
    static std::optional<int> diaryFollowers(const RoadCall& call, const std::string& orderId);

    // 603: the people of one kind whose name or nickname starts with the text, a page at a time
    // (pages count from 1; page 0 is the first page too).
    static Answer search(const RoadCall& call);

    // 152: a page of the user's messages (pages count from 1; page 0 is the first page too).
    static Answer messagePage(const RoadCall& call);
    // 153: deletes the user's messages of the ids joined by "," (those gone already count as
    // deleted).
    static Answer deleteMessages(const RoadCall& call);
    // 1053: one message, which counts as read from then on.
    static Answer messageDetail(const RoadCall& call);
    // 104: the user's unread messages by kind, for the my page.
    static Answer messageCounts(const RoadCall& call);
    // The user's unread messages of every kind (the my page's badge).
    static int unreadMessages(const RoadCall& call, int userId);
};

}  // namespace tv::demo
