#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"
#include "protocol/MyPageInfo.h"

class MyInfoRes;
class MyPageInfo;

class ListData;

// Answers about the user's own page: its header, the profile, the two halves of a profile save,
// the stylist application state and head picture, the account balance. It remembers the
// application state and which half of a profile save has succeeded for as long as it lives (it
// is registered once, for the life of the process).
class MyZVHandler : public IHandler {
public:
    // Event names and their data; both records are freed after the dispatch.
    static constexpr EventKey<MyPageInfo> kMyZvInfoSuccess{"MY_ZV_INFO_SUCCESS"};
    static constexpr EventKey<MyInfoRes> kMyInfoSuccess{"MY_INFO_SUCCESS"};
    static constexpr const char* kSavedText = "资料保存成功";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    int rememberedState() const { return m_state; }
    bool profileSaved() const { return m_profileSaved; }
    bool publicSaved() const { return m_publicSaved; }

private:
    using Json = rapidjson::Value;

    void onMyPage(const Json& root);
    static void onMyInfo(const Json& root);
    static void readOptions(const Json& root, const char* name,
                            std::vector<std::unique_ptr<ListData>>& options);
    void onSaved(bool& half, bool ok, const std::string& message);
    void onApplicationState(const Json& root);
    static void onBalance(const Json& root);
    static void onHeadPicture(const Json& root);

    int m_state = MyPageInfo::kNoApplication;
    bool m_profileSaved = false;
    bool m_publicSaved = false;
};
