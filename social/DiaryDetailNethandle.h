#pragma once

// What a diary-detail screen does with the detail answer it listens to.
template <class Detail>
class DiaryDetailNethandle {
public:
    virtual void onDiaryDetailhandle(const Detail& detail) = 0;

protected:
    DiaryDetailNethandle() = default;
    virtual ~DiaryDetailNethandle() = default;
};
