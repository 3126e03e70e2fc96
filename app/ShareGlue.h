#pragma once

#include <string>

// Sharing a picture through the share kit, for the screens of every subsystem.

// The share board's platforms, in the order it offers them.
inline constexpr int kSharePlatforms[] = {0, 6, 4, 3, 1, 2, 14, 15};
inline constexpr const char* kShareSuccessText = "分享成功";
inline constexpr float kShareSuccessSeconds = 1.0f;

// Configures the kit with the keys of the edition in force and opens its board for the picture
// at `image` (a downloaded picture's address or a local file), with the share text and link of
// the settings. The text and the address go to the kit exactly as they are.
void shareButtonClick(const std::string& image);

// The kit's answer: once when a share starts (no platform, the start status) and once when it
// ends. Only an end with the success status tells the user.
void shareCallBack(int platform, int stCode, const std::string& errorMsg);
