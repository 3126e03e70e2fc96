#pragma once

#include <string>

#include "platform/host/HostProfile.h"

// Reads the account the desktop host hands over after its login: "key = value" lines named after
// the profile's fields (userId, isSetPayPwd, nickName, sex, age, qq, mobile, weixin, weibo, money,
// photo, pphoto, name); blank lines and lines starting with '#' are skipped.
class LoginProfileReader {
public:
    // False with error() set for an unknown key, a bad number, a line without '=' or a missing
    // userId (it must be above 0).
    bool parse(const std::string& text);
    bool readFile(const std::string& path);

    const tv::HostProfile& profile() const { return m_profile; }
    const std::string& error() const { return m_error; }

private:
    bool fail(int line, const std::string& message);
    bool assign(const std::string& key, const std::string& value, int line);

    tv::HostProfile m_profile;
    std::string m_error;
};
