#pragma once

#include "tools/demo-server/DiaryBook.h"
#include "tools/demo-server/MessageStore.h"
#include "tools/demo-server/ShadowBook.h"

namespace tv::demo {

// What the diary, message and photo-service roads keep between requests; each part guards
// itself.
struct ContentState {
    DiaryBook diaries;
    MessageStore messages;
    ShadowBook shadows;
};

}  // namespace tv::demo
