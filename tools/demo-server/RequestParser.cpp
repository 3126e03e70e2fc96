/*
 * Turns a raw request into one with its command, body form and members filled in. The command
 * header is read first, then the body is sorted by content type and by its first characters and
 * handed to the multipart, JSON or form reader. Problems are collected as text in the request's
 * error field, and what was read before them stays in place.
 */
#include "tools/demo-server/RequestParser.h"

#include <cctype>
#include <charconv>

#include "tools/demo-server/FormDecoder.h"
#include "tools/demo-server/JsonMembers.h"
#include "tools/demo-server/MultipartReader.h"

namespace tv::demo {
namespace {

constexpr const char* kBfPrefix = "BF=";
constexpr const char* kFormType = "application/x-www-form-urlencoded";

char firstVisible(const std::string& text, size_t from = 0) {
    const size_t at = text.find_first_not_of(" \t\r\n", from);
    return at == std::string::npos ? '\0' : text[at];
}

// The media type without its parameters, in lower case.
std::string mediaTypeOf(const std::string& contentType) {
    std::string type = contentType.substr(0, contentType.find(';'));
    const size_t last = type.find_last_not_of(" \t");
    // A type of blanks only is erased from 0 and becomes empty; otherwise just the blanks before
    // the ";" go.
    type.erase(last == std::string::npos ? 0 : last + 1);
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

bool looksLikeJson(const std::string& text, size_t from = 0) {
    const char c = firstVisible(text, from);
    return c == '{' || c == '[';
}

}  // namespace

ReceivedRequest RequestParser::read(RawRequest raw) {
    ReceivedRequest request;
    request.method = std::move(raw.method);
    request.path = std::move(raw.path);
    request.body = std::move(raw.body);
    readCommand(request, raw.commandHeader);
    if (request.method == "GET" || request.method == "HEAD") {
        // Pictures are served with or without a command.
        request.form = BodyForm::Get;
        request.error.clear();
        return request;
    }
    // A command error is set aside so that the body is still read: readMultipart stops after its
    // JSON part when the error field is filled, and would take the old error for a new one. The
    // command error wins over a body error at the end.
    const std::string commandError = request.error;
    request.error.clear();
    readBody(request, raw.contentType);
    if (!commandError.empty()) request.error = commandError;
    return request;
}

void RequestParser::readCommand(ReceivedRequest& request,
                                const std::optional<std::string>& header) {
    if (!header) {
        request.error = "the request has no CMD header";
        return;
    }
    request.hasCommand = true;
    request.commandText = *header;
    int command = -1;
    const char* end = header->data() + header->size();
    const auto [next, code] = std::from_chars(header->data(), end, command);
    // from_chars stops at the first character that does not fit, so "301x" leaves next short of
    // the end and is refused. The command then stays -1 while the header's text is kept.
    if (header->empty() || code != std::errc() || next != end) {
        request.error = "the CMD header is not a decimal number: " + header->substr(0, 40);
        return;
    }
    request.command = command;
}

void RequestParser::readBody(ReceivedRequest& request, const std::string& contentType) {
    // The prefix test also sends a multipart type without a usable boundary to the multipart
    // reader, instead of refusing it below as a wrong media type.
    if (!MultipartReader::boundaryOf(contentType).empty() ||
        contentType.rfind("multipart/", 0) == 0) {
        readMultipart(request, contentType);
        return;
    }
    // "BF=" and form bodies are form fields, and a server reads them only as such.
    if (mediaTypeOf(contentType) != kFormType) {
        request.error = std::string("a POST must be sent as ") + kFormType +
                        " or multipart, not \"" + contentType.substr(0, 60) + "\"";
        return;
    }
    if (request.body.empty()) {
        request.form = BodyForm::None;
        return;
    }
    // The order of the tests matters, because the form reader is the fallback for whatever is
    // left. "BF={...}" and "BF=a=1" go to readBf, "{...}" is bare JSON and "a=1" is a plain form.
    if (request.body.rfind(kBfPrefix, 0) == 0) {
        readBf(request);
        return;
    }
    if (looksLikeJson(request.body)) {
        request.form = BodyForm::BareJson;
        readJson(request, request.body);
        return;
    }
    request.form = BodyForm::Form;
    FormDecoder::read(request.body, request.members, request.error);
}

void RequestParser::readBf(ReceivedRequest& request) {
    const size_t start = std::char_traits<char>::length(kBfPrefix);
    if (looksLikeJson(request.body, start)) {
        request.form = BodyForm::BfJson;
        // The JSON follows "BF=" as is: no URL decoding, so "+" and "%" reach the members.
        readJson(request, request.body.substr(start));
        return;
    }
    request.form = BodyForm::BfForm;
    // Only a body of exactly the three characters "BF=" counts as empty; blanks after them go on
    // to the form decoder.
    if (request.body.size() == start) {
        request.error = "\"BF=\" without data";
        return;
    }
    FormDecoder::read(request.body.substr(start), request.members, request.error);
}

void RequestParser::readJson(ReceivedRequest& request, std::string payload) {
    // The text is stored before it is parsed, so the payload is kept even when the JSON turns out
    // to be faulty.
    request.payload = std::move(payload);
    JsonMembers::read(request.payload, request.members, request.error);
}

void RequestParser::readMultipart(ReceivedRequest& request, const std::string& contentType) {
    request.form = BodyForm::Multipart;
    std::vector<MultipartReader::Part> parts;
    if (!MultipartReader::read(request.body, MultipartReader::boundaryOf(contentType), parts,
                               request.error))
        return;
    for (MultipartReader::Part& part : parts) {
        if (part.hasFileName) {
            // The bytes are moved to spare a copy of the upload, so the part must not be read for
            // them afterwards.
            request.files.push_back(
                FilePart{part.name, part.fileName, part.contentType, std::move(part.bytes)});
        } else if (part.name == "json") {
            readJson(request, std::move(part.bytes));
            // Faulty JSON ends the reading: files and fields ahead of it are kept, later parts are
            // dropped.
            if (!request.error.empty()) return;
        } else {
            // A field replaces any member of the same name read before it, including one from the
            // JSON part.
            request.members[part.name] = Member{std::move(part.bytes), MemberKind::Text};
        }
    }
}

}  // namespace tv::demo
