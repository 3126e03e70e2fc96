#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class DarenWearDetail;

// An outfit diary seen from its stylist (116) and the deletion of a diary (117).
class chuandarijidarendetailHandler : public IHandler {
public:
    static constexpr float kFailSeconds = 1.0f;

    static constexpr EventKey<DarenWearDetail> kDarenDiaryDetail{
        "DARENCHUANDARIJIDETAIL"};  // valid during the dispatch
    // The answer's "isDele".
    static constexpr EventKey<int> kDiaryDelete{"CHUANDA_RIJI_DELETE"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onDarenDiary(const Json& root);
    static void onDeleteDiary(const Json& root);
};
