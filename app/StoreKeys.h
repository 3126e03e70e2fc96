#pragma once

// Keys of the settings kept on the device in the key-value store.
namespace StoreKeys {

inline constexpr const char* kUserId = "userId";            // int, the last logged-in user
inline constexpr const char* kOldUserId = "oldUserId";      // int, the user who logged out last
inline constexpr const char* kYiguiStatus = "YiguiStatus";  // bool
inline constexpr const char* kRemoSex = "remo_sex";         // int, 1 (the default) shows the girl
inline constexpr const char* kHasSetRemo = "hasSetRemo";    // bool
inline constexpr const char* kRemoHeight = "remo_shengao";  // int
inline constexpr const char* kRemoWeight = "remo_tizhong";  // int
inline constexpr const char* kRemoBust = "remo_xiongwei";   // int
inline constexpr const char* kRemoWaist = "remo_yaowei";    // int
inline constexpr const char* kRemoHip = "remo_tunwei";      // int
inline constexpr const char* kAccount = "account";          // text, the last login account
inline constexpr const char* kSearchHistory = "searchhistorylist";  // data, ten 44-byte records

}  // namespace StoreKeys
