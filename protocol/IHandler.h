#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>
#include <vector>

// A response parser. The dispatcher offers every answer to its parsers in registration order;
// the first whose doRes returns non-zero has taken it.
class IHandler {
public:
    virtual ~IHandler();

    virtual int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) = 0;

    int id() const { return m_id; }

    // The body byte for byte, zero bytes included; empty for a null body.
    static std::string toString(const std::vector<char>* body);
    // 1 when the text parsed; 0 after logging the parser's error. Malformed UTF-8 and lone
    // surrogate escapes are read as U+FFFD. The document's texts live in its own allocator.
    static int dataToDoc(const std::string& text, rapidjson::Document& doc);
    static int dataToDoc(const std::vector<char>* body, rapidjson::Document& doc);

protected:
    int m_id = 0;

private:
    static int read(std::string_view text, rapidjson::Document& doc);
};
