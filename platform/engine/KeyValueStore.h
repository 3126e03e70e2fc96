#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace tv {

// Small persistent settings: integers, booleans, texts and raw bytes by key. Every change is
// written at once to `<writable path>KeyValueStore.json`, atomically (FileUtils), so a crash
// leaves either the old or the new store, never half of one. The store follows the writable
// path: after FileUtils::setWritablePath the next access loads the store found there.
//
// File format (UTF-8 JSON, one object):
//   {"format": "trevolune-kv", "version": 1,
//    "entries": {"<key>": {"int": 5}, "<key>": {"bool": true},
//                "<key>": {"text": "..."}, "<key>": {"data": "<base64>"}}}
// Each entry holds exactly one member naming its type. A file that does not parse or deviates
// from this shape in any way is reported with a warning and read as an empty store; the next
// write replaces it whole.
//
// A read of a missing key, or of a key stored with another type, gives the default.
// Setters return false when the change could not be saved (it still holds in memory, and the
// next successful write saves it).
class KeyValueStore {
public:
    static constexpr const char* kFileName = "KeyValueStore.json";

    static KeyValueStore* getInstance();
    static void destroyInstance();

    int getInteger(const std::string& key, int defaultValue = 0);
    bool setInteger(const std::string& key, int value);
    bool getBool(const std::string& key, bool defaultValue = false);
    bool setBool(const std::string& key, bool value);
    std::string getString(const std::string& key, const std::string& defaultValue = std::string());
    bool setString(const std::string& key, const std::string& value);
    std::vector<unsigned char> getData(const std::string& key,
                                       const std::vector<unsigned char>& defaultValue = {});
    bool setData(const std::string& key, const std::vector<unsigned char>& value);

    bool hasKey(const std::string& key);
    bool removeKey(const std::string& key);
    // Full path of the store file in the current writable directory.
    std::string filePath();

private:
    struct Bytes {
        std::vector<unsigned char> bytes;
        bool operator==(const Bytes&) const = default;
    };
    using Entry = std::variant<int, bool, std::string, Bytes>;

    KeyValueStore() = default;
    void ensureLoaded();
    bool load(const std::string& path);
    bool store(const std::string& key, Entry entry);
    bool save();
    std::string serialize() const;
    template <class T>
    const T* find(const std::string& key);

    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
    std::string m_loadedPath;
};

}  // namespace tv
