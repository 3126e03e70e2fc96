/*
 * Checks that the key-value store keeps typed values across restarts and survives bad files and
 * failed saves. A restart is played by destroying the singleton and fetching it again, which
 * leaves the JSON file in the writable path as the only source. Tests either write through the
 * store and reopen it, or put raw text in its file first and see what loads. Failed saves are
 * provoked through FileUtils, which does the store's file work.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "support/EngineTempDir.h"
#include "support/LogCapture.h"

namespace {

using tv::FileUtils;
using tv::KeyValueStore;

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.path().empty());
        FileUtils::getInstance()->setWritablePath(m_dir.path());
    }
    void TearDown() override {
        // The store goes first because it does its file work through FileUtils.
        KeyValueStore::destroyInstance();
        FileUtils::destroyInstance();
    }

    // A new process: nothing in memory, everything from the file.
    KeyValueStore* reopen() {
        // Pointers to the earlier instance dangle after this, so tests must take the returned one.
        KeyValueStore::destroyInstance();
        return KeyValueStore::getInstance();
    }
    // Relies on the directory path ending in a slash.
    std::string storePath() const { return m_dir.path() + KeyValueStore::kFileName; }
    std::string fileContents() const {
        return FileUtils::getInstance()->getStringFromFile(storePath());
    }
    // Bypasses the store and its replacing write, so damaged contents reach the file exactly as
    // given.
    void writeFile(const std::string& contents) const {
        std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << contents;
    }

    static std::vector<unsigned char> allBytes() {
        // 440 bytes go past the 256 needed for all byte values, which i * 7 visits because 7 is
        // odd. 440 is also 146 * 3 + 2, so the base64 text in the file ends in padding.
        std::vector<unsigned char> bytes(440);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
        return bytes;
    }

    tvtest::EngineTempDir m_dir;
};

TEST_F(KeyValueStoreTest, EveryTypeSurvivesARestart) {
    KeyValueStore* store = KeyValueStore::getInstance();
    static const char kText[] = "账户 \"quoted\" \\ \n\t\x01 and a \0 byte";
    // The size is passed because the text contains a zero byte; subtracting 1 drops just the
    // terminator that the compiler adds.
    const std::string text(kText, sizeof kText - 1);
    EXPECT_TRUE(store->setInteger("userId", 12));
    EXPECT_TRUE(store->setInteger("min", INT_MIN));
    EXPECT_TRUE(store->setInteger("max", INT_MAX));
    EXPECT_TRUE(store->setBool("YiguiStatus", true));
    EXPECT_TRUE(store->setBool("hasSetRemo", false));
    EXPECT_TRUE(store->setString("account", text));
    EXPECT_TRUE(store->setString("emptyText", ""));
    EXPECT_TRUE(store->setData("searchhistorylist", allBytes()));
    // Lengths 0, 1 and 2 cover the base64 edge cases: no text at all, then two and one padding
    // characters. 0xff becomes "/w==" and 0x00 0x80 becomes "AIA=".
    EXPECT_TRUE(store->setData("noBytes", {}));
    EXPECT_TRUE(store->setData("oneByte", {0xff}));
    EXPECT_TRUE(store->setData("twoBytes", {0x00, 0x80}));

    store = reopen();
    EXPECT_EQ(store->getInteger("userId"), 12);
    EXPECT_EQ(store->getInteger("min"), INT_MIN);
    EXPECT_EQ(store->getInteger("max"), INT_MAX);
    EXPECT_TRUE(store->getBool("YiguiStatus"));
    // The default is the opposite of the stored value, so falling back to it would fail the test.
    // The empty string and the empty data below are checked the same way.
    EXPECT_FALSE(store->getBool("hasSetRemo", true));
    EXPECT_EQ(store->getString("account"), text);
    EXPECT_TRUE(store->hasKey("emptyText"));
    EXPECT_EQ(store->getString("emptyText", "default"), "");
    EXPECT_EQ(store->getData("searchhistorylist"), allBytes());
    EXPECT_TRUE(store->hasKey("noBytes"));
    EXPECT_TRUE(store->getData("noBytes", {1}).empty());
    EXPECT_EQ(store->getData("oneByte"), std::vector<unsigned char>{0xff});
    EXPECT_EQ(store->getData("twoBytes"), (std::vector<unsigned char>{0x00, 0x80}));
}

TEST_F(KeyValueStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
    KeyValueStore* store = KeyValueStore::getInstance();
    EXPECT_EQ(store->getInteger("remo_sex", 1), 1);
    EXPECT_FALSE(store->getBool("YiguiStatus"));
    EXPECT_EQ(store->getString("account"), "");
    EXPECT_TRUE(store->getData("searchhistorylist").empty());
    EXPECT_FALSE(std::filesystem::exists(storePath()));  // reading writes nothing

    store->setString("userId", "12");
    // A value of another type counts as missing and is not converted: the string "12" does not
    // read as 12, nor does the integer 12 read as a string or as true.
    EXPECT_EQ(store->getInteger("userId", -1), -1);
    EXPECT_EQ(store->getData("userId", {9}), std::vector<unsigned char>{9});
    store->setInteger("userId", 12);  // a new type replaces the old
    EXPECT_EQ(store->getInteger("userId"), 12);
    EXPECT_EQ(store->getString("userId", "none"), "none");
    EXPECT_FALSE(store->getBool("userId"));
}

TEST_F(KeyValueStoreTest, OverwriteAndRemovePersist) {
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setInteger("oldUserId", 12);
    // Zero is a stored value like any other and not a removal, which the default of 5 proves after
    // the restart.
    store->setInteger("oldUserId", 0);
    store->setString("account", "a");
    EXPECT_TRUE(store->removeKey("account"));
    // Removing an unknown key is a success, since the key is absent afterwards as asked.
    EXPECT_TRUE(store->removeKey("never-set"));

    store = reopen();
    EXPECT_EQ(store->getInteger("oldUserId", 5), 0);
    EXPECT_FALSE(store->hasKey("account"));
}

// Pins the file format, so that a change to it cannot slip in unnoticed and make existing files
// unreadable. Each entry is an object whose single member names the type and holds the value; the
// two bytes of "hi" are stored as base64 "aGk=".
TEST_F(KeyValueStoreTest, FileIsOurDocumentedJson) {
    KeyValueStore::getInstance()->setData("d", {'h', 'i'});
    KeyValueStore::getInstance()->setBool("b", true);
    rapidjson::Document document;
    const std::string text = fileContents();
    document.Parse(text.c_str());
    ASSERT_FALSE(document.HasParseError());
    EXPECT_STREQ(document["format"].GetString(), "trevolune-kv");
    EXPECT_EQ(document["version"].GetInt(), 1);
    EXPECT_STREQ(document["entries"]["d"]["data"].GetString(), "aGk=");
    EXPECT_TRUE(document["entries"]["b"]["bool"].GetBool());
}

TEST_F(KeyValueStoreTest, DamagedFileReadsAsEmptyWithAWarningAndIsReplacedWhole) {
    // The cases go from the outside in: text that is no JSON object, a wrong format, version or
    // entries member, then one bad entry at a time. 10000000000 is beyond INT_MAX, 2147483647. An
    // entry must hold exactly one known type, and base64 text needs a length divisible by four,
    // padding at the end only and no foreign characters. Last come text after a complete object
    // and 100000 open brackets, which could exhaust the stack of a recursive parser.
    const std::string damaged[] = {
        "",
        "garbage",
        "\xff\xfe\x00\x01",
        "[1, 2]",
        R"({"format":"other","version":1,"entries":{}})",
        R"({"format":"trevolune-kv","version":2,"entries":{}})",
        R"({"format":"trevolune-kv","version":1,"entries":[]})",
        R"({"format":"trevolune-kv","version":1})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"int":"5"}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"int":10000000000}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"int":1.5}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"int":1,"bool":true}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"float":1.5}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"data":"a=b="}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"data":"abc"}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"k":{"data":"ab!d"}}})",
        R"({"format":"trevolune-kv","version":1,"entries":{"good":{"int":1}}} trailing)",
        std::string(100000, '['),
    };
    tvtest::expectLog("damaged");
    for (const std::string& contents : damaged) {
        // Names the failing case in the test output, cut to 80 characters because of the very long
        // last one.
        SCOPED_TRACE(contents.substr(0, 80));
        writeFile(contents);
        // Without this, a warning from an earlier round could satisfy the check below.
        tvtest::LogCapture::instance().clear();
        KeyValueStore* store = reopen();
        EXPECT_FALSE(store->hasKey("k"));
        // The case with trailing text holds a valid entry, yet nothing is salvaged from it: a file
        // loads whole or not at all.
        EXPECT_FALSE(store->hasKey("good"));
        EXPECT_TRUE(tvtest::logContains("damaged"));

        // The next save must work on top of the damaged file and leave none of its contents
        // behind.
        EXPECT_TRUE(store->setInteger("fresh", 3));
        store = reopen();
        EXPECT_EQ(store->getInteger("fresh"), 3);
        EXPECT_FALSE(store->hasKey("k"));
        EXPECT_FALSE(store->hasKey("good"));
    }
}

TEST_F(KeyValueStoreTest, EveryTruncationOfAGoodFileIsDetected) {
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setInteger("userId", 12);
    store->setString("account", "someone");
    store->setData("searchhistorylist", {1, 2, 3, 4, 5});
    const std::string good = fileContents();
    tvtest::expectLog("damaged");
    // Covers each proper prefix, from the empty file to all but the last character. The file must
    // therefore end with the closing brace: with a line end after it, the longest prefix would
    // still be complete JSON and would load.
    for (size_t length = 0; length < good.size(); ++length) {
        writeFile(good.substr(0, length));
        store = reopen();
        EXPECT_EQ(store->getInteger("userId"), 0) << "truncated to " << length;
    }
    // The full text still loads, so the zeros above come from the truncation and not from the way
    // the file is rewritten.
    writeFile(good);
    EXPECT_EQ(reopen()->getInteger("userId"), 12);
}

// A save that fails returns false but does not roll back: memory holds 15 while the file still
// holds 12, and a restart goes back to the file.
TEST_F(KeyValueStoreTest, InterruptedWriteKeepsThePreviousStore) {
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setInteger("userId", 12);
    store->setString("account", "first");

    tvtest::expectLog("could not save");
    FileUtils::getInstance()->setInterruptWritesBeforeRename(true);
    EXPECT_FALSE(store->setInteger("userId", 15));
    EXPECT_EQ(store->getInteger("userId"), 15);  // still holds in memory
    FileUtils::getInstance()->setInterruptWritesBeforeRename(false);

    store = reopen();  // the crash: a stale temporary lies beside the store
    EXPECT_EQ(store->getInteger("userId"), 12);
    EXPECT_EQ(store->getString("account"), "first");
    EXPECT_TRUE(store->setString("account", "second"));
    store = reopen();
    EXPECT_EQ(store->getInteger("userId"), 12);
    EXPECT_EQ(store->getString("account"), "second");
}

TEST_F(KeyValueStoreTest, FailedSaveIsRetriedByTheNextWrite) {
    KeyValueStore* store = KeyValueStore::getInstance();
    std::filesystem::create_directory(storePath());  // the rename cannot replace a directory
    // A file inside makes the directory non-empty, so the rename fails on it.
    std::ofstream(storePath() + "/blocker") << "x";
    tvtest::expectLog("cannot replace");
    tvtest::expectLog("could not save");
    EXPECT_FALSE(store->setInteger("userId", 12));
    std::filesystem::remove_all(storePath());
    // A write saves the whole store and not just its own key, so the userId that could not be
    // saved before reaches the file along with the flag.
    EXPECT_TRUE(store->setBool("flag", true));
    store = reopen();
    EXPECT_EQ(store->getInteger("userId"), 12);
    EXPECT_TRUE(store->getBool("flag"));
}

// The store belongs to the current writable path, not to the process. After a switch the values of
// the old path are no longer visible, and on return they are read again: 12 in the first
// directory, 7 in the other.
TEST_F(KeyValueStoreTest, FollowsTheWritablePath) {
    KeyValueStore::getInstance()->setInteger("userId", 12);
    tvtest::EngineTempDir other;
    FileUtils::getInstance()->setWritablePath(other.path());
    EXPECT_EQ(KeyValueStore::getInstance()->getInteger("userId"), 0);
    KeyValueStore::getInstance()->setInteger("userId", 7);
    // Must happen before the test body ends, because the other directory object is destroyed there
    // while TearDown still has work to do.
    FileUtils::getInstance()->setWritablePath(m_dir.path());
    EXPECT_EQ(KeyValueStore::getInstance()->getInteger("userId"), 12);
    EXPECT_EQ(KeyValueStore::getInstance()->filePath(), storePath());
}

}  // namespace
