/*
 * Turns the editor's texts into two request bodies that share sexCode() but treat age differently:
 * the JSON carries the text as it stands, the form a birthday derived from it.
 */
#include "account/ProfileForm.h"

#include "account/AmountField.h"
#include "protocol/FormText.h"
#include "protocol/JsonObject.h"

int ProfileForm::sexCode(const std::string& sex) { return sex == "女" ? 1 : 0; }

// Age "30" gives 1985 and "150" gives 1865, while "151" falls back to 2015. The limit is checked
// before the cast, so a huge number is never narrowed to int.
int ProfileForm::birthYear(const std::string& age) {
    const auto years = AmountField::digitsValue(age);
    if (!years || *years > kMaxAge) return kBaseYear;
    return kBaseYear - static_cast<int>(*years);
}

std::string ProfileForm::json() const {
    JsonObject object;
    object.putString("nickName", nickName);
    object.putInt("sex", sexCode(sex));
    object.putString("age", age);
    object.putString("constellation", constellation);
    object.putString("likeStyle", likeStyle);
    object.putString("likeColor", likeColor);
    object.putString("likeBrand", likeBrand);
    object.putString("likeStar", likeStar);
    object.putString("qq", qq);
    object.putString("mobile", shownMobile);
    object.putString("weixin", weixin);
    object.putString("sinaWeibo", sinaWeibo);
    object.putInt("userId", userId);
    return object.getFormatStr();
}

std::string ProfileForm::form() const {
    FormText text;
    // Age "25" is sent as "1990-07-12", month and day being fixed. The mobile here is the
    // account's own number, unlike the shown text that json() sends.
    text.add("nickName", nickName)
        .add("sex", sexCode(sex))
        .add("proxyBirthday", std::to_string(birthYear(age)) + "-07-12")
        .add("industry", constellation)
        .add("qq", qq)
        .add("weixin", weixin)
        .add("sinaWeibo", sinaWeibo)
        .add("id", userId)
        .add("mobile", userMobile);
    return text.str();
}
