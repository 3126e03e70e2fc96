#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

// The picture uploads that end with a server answer: the photo and comment that certify a
// styling order (99999), the celebrity head and show pictures (99998, 99997) and the photo of a
// new outfit diary (99996), which closes the diary screens through the callback the app wires.
class MyOrderImageBackHandler : public IHandler {
public:
    // int* "orderMsg" (1 stored), valid during the dispatch.
    static constexpr EventKey<int> kMyOrderImageBack{"MYORDER_IMAGE_BACK"};

    using DiaryPublished = std::function<void()>;

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // What a published diary runs (the diary screens' hand-over); empty runs nothing.
    static void setDiaryPublished(DiaryPublished callback);

private:
    static DiaryPublished& diaryPublished();
};
