#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class DarenInfo;

// The profile detail of a user or stylist, in two steps: the platform's customer record (2340)
// fills most of the process-wide DarenInfo and asks the app server for the rest (234), whose
// answer completes it and announces it. Both requests may carry the profile's user id as their
// tag; without one the profile is the logged-in user's.
class DarenInfoDetailHandler : public IHandler {
public:
    // Birthdays count from this fixed year, not from today.
    static constexpr int kAgeYear = 2015;

    static constexpr EventKey<DarenInfo> kDarenInfoDetailBack{"DAREN_INFO_DETAIL_BACK"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // kAgeYear minus the year the birthday begins with; 0 when it does not begin with four
    // digits.
    static int ageOf(const std::string& birthday);

private:
    using Json = rapidjson::Value;

    static void onDetail(const Json& root, int userId);
    static void onCustomer(const Json& root, int userId);
    // The id the tag names, or the logged-in user's when it names none.
    static int profileUser(const std::string& tag);
};
