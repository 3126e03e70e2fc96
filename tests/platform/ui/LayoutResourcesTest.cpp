/*
 * Walks two folders of layout files, the program's resources and the test fixtures, and checks
 * that each layout parses, that the pictures it names exist and that a widget tree can be built
 * from it. Both tests go through checkFolder, which points the file search at the folder first, so
 * that relative layout and picture names resolve against it. The raw JSON is searched for pictures
 * separately from the layout reader, so a missing picture is reported by name.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <set>

#include "WidgetTestSupport.h"
#include "platform/engine/RefPtr.h"

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(TREV_SOURCE_DIR) + "/tests/platform/ui/fixtures/";

// Keys of the layout format whose values name pictures.
const std::set<std::string> kPictureKeys = {
    "backgroundImage",
    "texture",
    "normal",
    "pressed",
    "disabled",
    "background",
    "backgroundSelected",
    "cross",
    "backgroundDisabled",
    "crossDisabled",
    "bar",
    "progressBar",
    "ball",
    "ballPressed",
    "ballDisabled",
};

// Paths come back relative to the folder because checkFolder hands them to the file search. A
// folder that doesn't exist gives an empty list, not a failure.
std::vector<std::string> layoutFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".ExportJson") {
            files.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    return files;
}

void collectPictures(const rapidjson::Value& value, std::vector<std::string>& pictures) {
    if (value.IsArray()) {
        for (const auto& item : value.GetArray()) collectPictures(item, pictures);
        return;
    }
    if (!value.IsObject()) return;
    for (const auto& member : value.GetObject()) {
        const std::string key = member.name.GetString();
        // A listed key counts only when it holds a non-empty string; an object or array under it
        // is still searched by the call below.
        if (kPictureKeys.count(key) && member.value.IsString() &&
            member.value.GetStringLength() > 0) {
            pictures.push_back(member.value.GetString());
        }
        collectPictures(member.value, pictures);
    }
}

class LayoutResourcesTest : public uitest::WidgetTest {
protected:
    // Every layout of the folder loads without a warning (a missing picture warns), and every
    // picture it names exists.
    void checkFolder(const std::string& folder) {
        tv::FileUtils::getInstance()->setSearchPaths({folder});
        for (const std::string& file : layoutFiles(folder)) {
            SCOPED_TRACE(file);
            const std::string text = tv::FileUtils::getInstance()->getStringFromFile(file);
            rapidjson::Document document;
            document.Parse(text.c_str());
            // On a parse error this leaves checkFolder at once, so the folder's later files go
            // unchecked and m_checked stays at the count so far.
            ASSERT_FALSE(document.HasParseError());
            std::vector<std::string> pictures;
            collectPictures(document, pictures);
            for (const std::string& picture : pictures) {
                EXPECT_TRUE(tv::FileUtils::getInstance()->isFileExist(picture)) << picture;
            }
            tv::RefPtr<tv::Widget> tree(tv::LayoutReader::getInstance()->widgetFromFile(file));
            EXPECT_TRUE(tree) << file;
            ++m_checked;
        }
    }

    int m_checked = 0;
};

TEST_F(LayoutResourcesTest, EveryResourceLayoutLoadsWithItsPictures) {
    checkFolder(TREV_RESOURCE_DIR "/");
    SUCCEED() << m_checked << " resource layouts checked";
}

TEST_F(LayoutResourcesTest, EveryFixtureLayoutLoadsWithItsPictures) {
    checkFolder(kFixtures);
    // The fixtures are there to be checked: an empty walk would test nothing.
    EXPECT_GE(m_checked, 1);
}

}  // namespace
