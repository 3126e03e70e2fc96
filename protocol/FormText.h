#pragma once

#include <string>

// A form-encoded body or query: name=value pairs joined by "&", in the order added. Values are
// percent-encoded (every byte but letters, digits and "-._~"), so a value containing "&" or
// "=" stays one value; names are fixed texts and go out unchanged.
class FormText {
public:
    FormText& add(const std::string& name, const std::string& value);
    FormText& add(const std::string& name, int value);

    const std::string& str() const { return m_text; }

    static std::string encode(const std::string& value);

private:
    std::string m_text;
};
