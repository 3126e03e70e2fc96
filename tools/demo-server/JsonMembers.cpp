/*
 * Reads a JSON object into a flat map of its top-level members, as an event handler fed by
 * rapidjson's reader without building a document. Scalars of the root go straight into the map; a
 * nested object or array is rewritten by a Writer into a buffer and stored as one text when it
 * closes. Everything gathers in a temporary map, which is merged into the caller's only after the
 * checks have passed.
 */
#include "tools/demo-server/JsonMembers.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>

namespace tv::demo {
namespace {

using rapidjson::SizeType;

// Depth 1 holds the root's members; anything deeper is written out as compact JSON text.
class MemberCollector : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, MemberCollector> {
public:
    explicit MemberCollector(std::map<std::string, Member>& members) : m_members(members) {}

    bool rootIsNotObject() const { return m_rootIsNotObject; }

    bool Null() { return nested() ? m_writer->Null() : scalar(MemberKind::Null, "null"); }
    bool Bool(bool value) {
        return nested() ? m_writer->Bool(value)
                        : scalar(MemberKind::Bool, value ? "true" : "false");
    }
    // Numbers arrive as written because of the parse flag set in read, so 1.50 stays 1.50 and long
    // digits lose nothing.
    bool RawNumber(const char* text, SizeType length, bool) {
        if (nested()) return m_writer->RawValue(text, length, rapidjson::kNumberType);
        return scalar(MemberKind::Number, std::string(text, length));
    }
    bool String(const char* text, SizeType length, bool) {
        if (nested()) return m_writer->String(text, length);
        return scalar(MemberKind::Text, std::string(text, length));
    }
    bool Key(const char* text, SizeType length, bool) {
        if (nested()) return m_writer->Key(text, length);
        m_key.assign(text, length);
        return true;
    }
    bool StartObject() {
        if (m_depth == 0) {
            m_depth = 1;
            return true;
        }
        // Tested before the depth grows: for {"a":{"b":[1]}} the depth goes 1, 2, 3 and back, so
        // one writer is made for a, and b's array goes into it.
        if (!nested()) beginNested(MemberKind::Object);
        ++m_depth;
        return m_writer->StartObject();
    }
    bool EndObject(SizeType) {
        --m_depth;
        // The root itself has no writer, so its end must return before the writer is used.
        if (m_depth == 0) return true;
        if (!m_writer->EndObject()) return false;
        if (!nested()) finishNested();
        return true;
    }
    bool StartArray() {
        if (m_depth == 0) return notObject();
        if (!nested()) beginNested(MemberKind::Array);
        ++m_depth;
        return m_writer->StartArray();
    }
    bool EndArray(SizeType) {
        --m_depth;
        if (!m_writer->EndArray()) return false;
        // Back at depth 1, the value that just closed is a whole root member.
        if (!nested()) finishNested();
        return true;
    }

private:
    bool nested() const { return m_depth > 1; }

    bool notObject() {
        // Returning false makes the reader stop with an error of its own, so read asks for this
        // flag before it looks at the parse result.
        m_rootIsNotObject = true;
        return false;
    }

    bool scalar(MemberKind kind, std::string text) {
        if (m_depth == 0) return notObject();
        m_members[m_key] = Member{std::move(text), kind};
        return true;
    }

    void beginNested(MemberKind kind) {
        m_nestedKind = kind;
        m_buffer.Clear();
        m_writer = std::make_unique<rapidjson::Writer<rapidjson::StringBuffer>>(m_buffer);
    }

    void finishNested() {
        m_members[m_key] =
            Member{std::string(m_buffer.GetString(), m_buffer.GetSize()), m_nestedKind};
        m_writer.reset();
    }

    std::map<std::string, Member>& m_members;
    int m_depth = 0;
    std::string m_key;
    MemberKind m_nestedKind = MemberKind::Object;
    rapidjson::StringBuffer m_buffer;
    std::unique_ptr<rapidjson::Writer<rapidjson::StringBuffer>> m_writer;
    bool m_rootIsNotObject = false;
};

}  // namespace

bool JsonMembers::read(const std::string& text, std::map<std::string, Member>& members,
                       std::string& error) {
    std::map<std::string, Member> collected;
    MemberCollector collector(collected);
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text.c_str());
    // The iterative parser keeps its state on the heap, so deeply nested text cannot exhaust the
    // call stack.
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, collector);
    if (collector.rootIsNotObject()) {
        error = "the JSON text is not an object";
        return false;
    }
    if (result.IsError()) {
        error = std::string("the JSON text does not parse: ") +
                rapidjson::GetParseError_En(result.Code()) + " at offset " +
                std::to_string(result.Offset());
        return false;
    }
    if (stream.Tell() != text.size()) {
        // A NUL byte inside the text ends the reader's stream early.
        error = "the JSON text holds a zero byte";
        return false;
    }
    // Members the caller already had stay unless the text names them again.
    for (auto& [name, member] : collected) members[name] = std::move(member);
    return true;
}

}  // namespace tv::demo
