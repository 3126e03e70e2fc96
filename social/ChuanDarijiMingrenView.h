#pragma once

#include "app/ViewBase.h"
#include "protocol/weardiarydetaildata.h"
#include "social/DiaryDetailNethandle.h"

// The celebrity variant of the diary detail (view 64): it listens for the detail answer while it
// is shown and has nothing to show.
class ChuanDarijiMingrenView : public ViewBase, public DiaryDetailNethandle<weardiarydetaildata> {
public:
    explicit ChuanDarijiMingrenView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onDiaryDetailhandle(const weardiarydetaildata& detail) override;
};
