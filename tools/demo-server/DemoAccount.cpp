/*
 * Turns one JSON entry into an account, member by member; an entry without a usable user id is
 * refused, while other gaps are tolerated.
 */
#include "tools/demo-server/DemoAccount.h"

#include <rapidjson/document.h>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {

bool DemoAccount::read(const rapidjson::Value& entry, DemoAccount& account) {
    if (!entry.IsObject()) return false;
    // Starting afresh keeps the rights added below from joining those of an earlier read into the
    // same object. An entry refused after this line leaves the account reset.
    account = DemoAccount();
    account.userId = JsonText::intMember(entry, "userId", 0);
    if (account.userId <= 0) return false;
    account.role = JsonText::stringMember(entry, "role");
    account.nickName = JsonText::stringMember(entry, "nickName");
    account.sex = JsonText::stringMember(entry, "sex");
    account.mobile = JsonText::stringMember(entry, "mobile");
    account.password = JsonText::stringMember(entry, "password");
    account.payPassword = JsonText::stringMember(entry, "payPassword");
    account.money = JsonText::stringMember(entry, "money");
    account.photo = JsonText::stringMember(entry, "photo");
    account.isSetPayPwd = JsonText::intMember(entry, "isSetPayPwd", 0);
    account.mainAccount = JsonText::intMember(entry, "mainAccount", 0);
    const auto rights = entry.FindMember("authority");
    if (rights != entry.MemberEnd() && rights->value.IsArray()) {
        for (const rapidjson::Value& right : rights->value.GetArray()) {
            // Rights that are no integers are skipped: [1, "2", 3] gives 1 and 3.
            if (right.IsInt()) account.authority.push_back(right.GetInt());
        }
    }
    const auto host = entry.FindMember("hostLogin");
    // Needs a JSON true; a 1 or "true" counts as false.
    account.hostLogin = host != entry.MemberEnd() && host->value.IsBool() && host->value.GetBool();
    return true;
}

}  // namespace tv::demo
