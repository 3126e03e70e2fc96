/*
 * Builds the JSON text of the answers from plain Diary records by joining strings. diaryJson turns
 * one record into an object and nests its picture array from gogeJson; diaryPage and diaryDetail
 * wrap such objects in an answer whose responseCode is 1. Field values go in unescaped, so a quote
 * or backslash in one would break the JSON.
 */
#pragma once

#include <string>
#include <vector>

// Answers of the diary commands, built for the diary screens' tests.
namespace diarytest {

struct Diary {
    std::string orderId;
    std::string date = "今天";
    int userType = 3;
    int followers = 0;
    int isSend = 0;
    int pictures = 2;
    std::string photo = "http://img.test/photo.jpg";
};

inline std::string pictureUrl(const std::string& orderId, int i) {
    return "http://img.test/" + orderId + "-" + std::to_string(i) + ".png";
}

// Pictures count from 1: with pictures = 2 the array holds ids 1 and 2 with apparelId 2001 and
// 2002, and with 0 it is "[]".
inline std::string gogeJson(const Diary& diary) {
    std::string list;
    for (int i = 1; i <= diary.pictures; ++i) {
        list += std::string(i > 1 ? "," : "") + R"({"apparelId":)" + std::to_string(2000 + i) +
                R"(,"id":)" + std::to_string(i) + R"(,"type":800020,"imageUrl":")" +
                pictureUrl(diary.orderId, i) + R"(","orderId":")" + diary.orderId + R"("})";
    }
    return "[" + list + "]";
}

inline std::string diaryJson(const Diary& diary) {
    return R"({"orderId":")" + diary.orderId + R"(","date":")" + diary.date +
           R"(","demand":"text of )" + diary.orderId +
           R"(","message":"words","name":"王小雅",)"
           R"("nick_name":"小雅","followers":)" +
           std::to_string(diary.followers) + R"(,"collocationImageUrl":")" + diary.photo +
           R"(","userType":)" + std::to_string(diary.userType) + R"(,"isSend":)" +
           std::to_string(diary.isSend) + R"(,"GoGe":)" + gogeJson(diary) + "}";
}

// Without an owner the userInfo key is still there, as an empty array.
inline std::string diaryPage(const std::vector<Diary>& diaries, int ownerType = 3,
                             bool withOwner = true) {
    std::string list;
    for (const Diary& diary : diaries) list += (list.empty() ? "" : ",") + diaryJson(diary);
    const std::string owner = withOwner ? R"({"id":57,"name":"王小雅","nick_name":"小雅",)"
                                          R"("photo":"http://img.test/head.png","userType":)" +
                                              std::to_string(ownerType) + "}"
                                        : "";
    return R"({"responseCode":1,"userInfo":[)" + owner + R"(],"wearDiary":[)" + list + "]}";
}

inline std::string diaryDetail(const Diary& diary) {
    return R"({"responseCode":1,"wearDiaryDetail":)" + diaryJson(diary) + "}";
}

// numbered(3, 2) gives RJ3 and RJ4 with the other fields at their defaults; a count of 0 gives an
// empty list.
inline std::vector<Diary> numbered(int first, int count) {
    std::vector<Diary> diaries;
    for (int i = first; i < first + count; ++i) diaries.push_back({"RJ" + std::to_string(i)});
    return diaries;
}

}  // namespace diarytest
