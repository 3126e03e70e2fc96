#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// How a request carried its data.
enum class BodyForm {
    None,       // a POST without a body
    BfJson,     // "BF=" followed by a JSON object, taken as is
    BfForm,     // "BF=" followed by name=value pairs (the celebrity edition's form bodies)
    BareJson,   // a JSON object without "BF="
    Form,       // name=value pairs joined by "&", URL-decoded
    Multipart,  // multipart upload: a "json" part and file parts
    Get,        // a picture request
};

const char* bodyFormName(BodyForm form);

// Kind of a top-level member: JSON strings and form values are Text.
enum class MemberKind { Text, Number, Bool, Null, Object, Array };

// A member's text: strings and form values decoded, numbers as written on the wire, objects
// and arrays as compact JSON.
struct Member {
    std::string text;
    MemberKind kind = MemberKind::Text;
};

struct FilePart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

// One request as the server read it, kept in the journal together with what it answered.
struct ReceivedRequest {
    std::string method;
    std::string path;
    bool hasCommand = false;
    std::string commandText;  // the CMD header's value as received
    int command = -1;         // -1 when the header is absent or not a decimal number
    BodyForm form = BodyForm::None;
    std::string body;     // the raw body bytes
    std::string payload;  // the JSON text: after "BF=", the bare body or the "json" part
    std::map<std::string, Member> members;
    std::vector<FilePart> files;
    std::string error;   // why the request was refused; empty when it was understood
    int status = 0;      // the HTTP status answered
    std::string answer;  // the JSON answered; empty for pictures

    bool hasMember(const std::string& name) const;
    // "" when absent.
    std::string member(const std::string& name) const;
    // A whole number written as a JSON number or as decimal text (form values).
    std::optional<long long> integerMember(const std::string& name) const;
    const FilePart* file(const std::string& name) const;
};

}  // namespace tv::demo
