#include "business/MingRenExp.h"

#include "app/GlobalUtils.h"
#include "protocol/JsonObject.h"

bool MingRenExp::isOk() const {
    return !zhengmingren.empty() && getUtf8Len(mobile) >= kMinContactLength && !content.empty();
}

// Written by hand rather than through JsonObject, which would send a text that happens to be a
// JSON array ("[1]") as an array: what the applicant typed always stays a text.
std::string MingRenExp::toJson() const {
    return R"({"content":")" + JsonObject::escape(content) + R"(","mobile":")" +
           JsonObject::escape(mobile) + R"(","zhengmingren":")" + JsonObject::escape(zhengmingren) +
           R"("})";
}
