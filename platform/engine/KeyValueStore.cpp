/*
 * Keeps typed settings in a map that mirrors one JSON file. Each keyed access takes m_mutex and
 * calls ensureLoaded, which reads the file when the writable path differs from the one last
 * loaded. Setters change the map and then save the whole of it through FileUtils, while getters
 * copy a value out before the lock is released. load and serialize are counterparts, so a change
 * to the format must be made in both.
 */
#include "platform/engine/KeyValueStore.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>

#include "platform/engine/Base64.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace tv {

namespace {

constexpr const char* kFormat = "trevolune-kv";
constexpr int kVersion = 1;

std::unique_ptr<KeyValueStore> g_instance;
std::mutex g_instanceMutex;

// Compares by stored length, because a JSON string may contain a NUL at which a C string
// comparison would stop.
bool isText(const rapidjson::Value& value, const char* expected) {
    return value.IsString() && std::string(value.GetString(), value.GetStringLength()) == expected;
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance) {
        g_instance.reset(new KeyValueStore());
        // destroyInstance locks g_instanceMutex, which is held here and is not recursive, so this
        // callback must not run before getInstance returns.
        ProcessState::created("KeyValueStore", &KeyValueStore::destroyInstance);
    }
    return g_instance.get();
}

void KeyValueStore::destroyInstance() {
    std::lock_guard lock(g_instanceMutex);
    g_instance.reset();
}

std::string KeyValueStore::filePath() {
    // Touches no member of the store, so it can be called with or without m_mutex held.
    return FileUtils::getInstance()->writablePath() + kFileName;
}

void KeyValueStore::ensureLoaded() {
    const std::string path = filePath();
    if (path == m_loadedPath) return;
    m_entries.clear();
    // Recorded before loading, so a damaged file is parsed and reported once rather than on each
    // access, and save knows where to write.
    m_loadedPath = path;
    if (!load(path)) {
        // load fills m_entries as it goes, so a failure at the third entry would otherwise leave
        // the first two behind.
        m_entries.clear();
        Log::warning("KeyValueStore: %s is damaged; starting with an empty store", path.c_str());
    }
}

// False only for a file that exists but cannot be read as a store; a missing file is empty.
bool KeyValueStore::load(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return true;
    std::string text;
    if (!files->readFile(path, text)) return false;
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    const auto format = document.FindMember("format");
    const auto version = document.FindMember("version");
    const auto entries = document.FindMember("entries");
    // The MemberEnd tests must come before each use of value, as the end iterator has none to
    // read.
    if (format == document.MemberEnd() || !isText(format->value, kFormat) ||
        version == document.MemberEnd() || !version->value.IsInt() ||
        version->value.GetInt() != kVersion || entries == document.MemberEnd() ||
        !entries->value.IsObject())
        return false;
    for (const auto& member : entries->value.GetObject()) {
        const rapidjson::Value& entry = member.value;
        // Exactly one member is required so that the type is unambiguous; {"int": 5, "bool": true}
        // rejects the whole file.
        if (!entry.IsObject() || entry.MemberCount() != 1) return false;
        const auto& typed = *entry.MemberBegin();
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        // The name and the JSON type must agree. IsInt also rejects fractions and numbers outside
        // int, so {"int": 3000000000} fails the load.
        if (isText(typed.name, "int") && typed.value.IsInt()) {
            m_entries[key] = typed.value.GetInt();
        } else if (isText(typed.name, "bool") && typed.value.IsBool()) {
            m_entries[key] = typed.value.GetBool();
        } else if (isText(typed.name, "text") && typed.value.IsString()) {
            m_entries[key] = std::string(typed.value.GetString(), typed.value.GetStringLength());
        } else if (isText(typed.name, "data") && typed.value.IsString()) {
            Bytes bytes;
            if (!Base64::decode(std::string(typed.value.GetString(), typed.value.GetStringLength()),
                                bytes.bytes))
                return false;
            m_entries[key] = std::move(bytes);
        } else {
            return false;
        }
    }
    return true;
}

std::string KeyValueStore::serialize() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("format");
    writer.String(kFormat);
    writer.Key("version");
    writer.Int(kVersion);
    writer.Key("entries");
    writer.StartObject();
    // The map iterates in key order, so equal contents serialize to equal text.
    for (const auto& [key, entry] : m_entries) {
        // Passing the length keeps keys with embedded NULs whole, matching how load reads them.
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.StartObject();
        if (const int* number = std::get_if<int>(&entry)) {
            writer.Key("int");
            writer.Int(*number);
        } else if (const bool* flag = std::get_if<bool>(&entry)) {
            writer.Key("bool");
            writer.Bool(*flag);
        } else if (const std::string* text = std::get_if<std::string>(&entry)) {
            writer.Key("text");
            writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
        } else {
            // Raw bytes need not be valid UTF-8, so they are stored as Base64 text.
            const std::string encoded = Base64::encode(std::get<Bytes>(entry).bytes);
            writer.Key("data");
            writer.String(encoded.data(), static_cast<rapidjson::SizeType>(encoded.size()));
        }
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool KeyValueStore::save() {
    // Writes to the path the entries came from, so ensureLoaded must have run first under the same
    // lock.
    if (FileUtils::getInstance()->writeStringToFile(serialize(), m_loadedPath)) return true;
    Log::warning("KeyValueStore: could not save %s", m_loadedPath.c_str());
    return false;
}

bool KeyValueStore::store(const std::string& key, Entry entry) {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    // Replaces an existing value even if its type was different. The map changes before the save,
    // so a failed write leaves the new value readable.
    m_entries[key] = std::move(entry);
    return save();
}

template <class T>
const T* KeyValueStore::find(const std::string& key) {
    ensureLoaded();
    const auto found = m_entries.find(key);
    // get_if gives null when the entry holds another type, so callers treat that like a missing
    // key. The pointer refers into m_entries and is valid only while the caller keeps m_mutex.
    return found == m_entries.end() ? nullptr : std::get_if<T>(&found->second);
}

int KeyValueStore::getInteger(const std::string& key, int defaultValue) {
    std::lock_guard lock(m_mutex);
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

// The argument's static type picks the variant alternative: an int is stored as "int" and, in
// setBool, a bool as "bool".
bool KeyValueStore::setInteger(const std::string& key, int value) { return store(key, value); }

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) {
    std::lock_guard lock(m_mutex);
    const bool* value = find<bool>(key);
    return value ? *value : defaultValue;
}

bool KeyValueStore::setBool(const std::string& key, bool value) { return store(key, value); }

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(m_mutex);
    const std::string* value = find<std::string>(key);
    return value ? *value : defaultValue;
}

bool KeyValueStore::setString(const std::string& key, const std::string& value) {
    return store(key, value);
}

std::vector<unsigned char> KeyValueStore::getData(const std::string& key,
                                                  const std::vector<unsigned char>& defaultValue) {
    std::lock_guard lock(m_mutex);
    const Bytes* value = find<Bytes>(key);
    return value ? value->bytes : defaultValue;
}

bool KeyValueStore::setData(const std::string& key, const std::vector<unsigned char>& value) {
    return store(key, Bytes{value});
}

bool KeyValueStore::hasKey(const std::string& key) {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    return m_entries.count(key) != 0;
}

bool KeyValueStore::removeKey(const std::string& key) {
    std::lock_guard lock(m_mutex);
    ensureLoaded();
    // Removing an absent key counts as success and skips the disk write.
    if (m_entries.erase(key) == 0) return true;
    return save();
}

}  // namespace tv
