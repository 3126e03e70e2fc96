/*
 * Checks file access against a real temporary directory: path lookup, reading, replacing writes,
 * directory creation and removal. Each test gets its own directory and a fresh singleton, which
 * the fixture destroys afterwards so that no path or switch reaches the next test. Inputs are
 * mostly laid down with plain streams and read back through FileUtils, while the write tests look
 * at the directory itself to see which files a write left there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/FileUtils.h"
#include "support/EngineTempDir.h"
#include "support/LogCapture.h"

namespace {

using tv::FileUtils;

// Goes around FileUtils so that a read test does not depend on its write code. The temporary
// stream is closed at the end of the statement, so the contents can be read as soon as this
// returns.
void writePlain(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// Files other than the named ones left in a directory (temporary files of writes).
std::vector<std::string> leftovers(const std::string& directory, const std::string& keep) {
    // Looks at one level only and lists directories as well as files. Tests that expect an empty
    // result therefore must not call writablePath() first, because that creates "writable" in the
    // same directory.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
    return names;
}

class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so nothing is written relative to
        // an empty path.
        ASSERT_FALSE(m_dir.path().empty());
        m_files = FileUtils::getInstance();
        m_files->setWritablePath(m_dir.path() + "writable");
        m_files->setSearchPaths({});
    }
    // Also drops the write interruption switch and the search paths, which live in the singleton.
    void TearDown() override { FileUtils::destroyInstance(); }

    tvtest::EngineTempDir m_dir;
    // Borrowed from the singleton and dangling once TearDown has run.
    FileUtils* m_files = nullptr;
};

// A missing trailing slash is added and an existing one is not doubled: "writable" comes back as
// "writable/", "other/" stays as it is. Callers can therefore append a file name directly.
TEST_F(FileUtilsTest, WritablePathEndsInSlashAndExistsOnFirstUse) {
    const std::string path = m_files->writablePath();
    EXPECT_EQ(path, m_dir.path() + "writable/");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    m_files->setWritablePath(m_dir.path() + "other/");
    EXPECT_EQ(m_files->writablePath(), m_dir.path() + "other/");
}

// The same relative name exists under both roots, so the contents tell which root won. A name
// found under no root gives an empty string.
TEST_F(FileUtilsTest, SearchPathsResolveInOrderAndAbsolutePathsPassThrough) {
    const std::string first = m_dir.path() + "first";
    const std::string second = m_dir.path() + "second";
    ASSERT_TRUE(m_files->createDirectory(first + "/ui"));
    ASSERT_TRUE(m_files->createDirectory(second + "/ui"));
    writePlain(first + "/ui/shared.json", "first");
    writePlain(second + "/ui/shared.json", "second");
    writePlain(second + "/ui/only.json", "only");
    m_files->setSearchPaths({first});
    m_files->addSearchPath(second);

    EXPECT_EQ(m_files->searchPaths(), (std::vector<std::string>{first + "/", second + "/"}));
    EXPECT_EQ(m_files->fullPathForFilename("ui/shared.json"), first + "/ui/shared.json");
    EXPECT_EQ(m_files->fullPathForFilename("ui/only.json"), second + "/ui/only.json");
    EXPECT_EQ(m_files->fullPathForFilename("ui/missing.json"), "");
    EXPECT_EQ(m_files->fullPathForFilename(""), "");
    // An absolute path comes back unchanged without a check that it exists, so a non-empty result
    // does not prove that there is a file.
    EXPECT_EQ(m_files->fullPathForFilename("/no/such/file"), "/no/such/file");

    // The flag gives the path precedence, even though it is already listed: shared.json now comes
    // from second instead of first.
    m_files->addSearchPath(second, true);
    EXPECT_EQ(m_files->getStringFromFile("ui/shared.json"), "second");
}

TEST_F(FileUtilsTest, IsFileExistIsTrueForRegularFilesOnly) {
    const std::string root = m_dir.path();
    ASSERT_TRUE(m_files->createDirectory(root + "a/b/c"));
    writePlain(root + "a/file.txt", "x");
    m_files->setSearchPaths({root});

    EXPECT_TRUE(m_files->isFileExist(root + "a/file.txt"));
    EXPECT_TRUE(m_files->isFileExist("a/file.txt"));
    // A directory is no file, whether named absolutely or through a search path. The directory
    // check below also resolves relative names through the search paths.
    EXPECT_FALSE(m_files->isFileExist(root + "a/b"));
    EXPECT_FALSE(m_files->isFileExist("a/b"));
    EXPECT_TRUE(m_files->isDirectoryExist("a/b/c"));
    EXPECT_FALSE(m_files->isFileExist(root + "a/none.txt"));
    EXPECT_FALSE(m_files->isFileExist(""));
}

TEST_F(FileUtilsTest, ReadsWholeBinaryFilesAndTellsEmptyFromMissing) {
    std::string bytes;
    // 196615 bytes, 7 more than three blocks of 65536, so a reader working in such blocks must
    // handle a short last one. As 31 is odd, the low byte of i * 31 runs through all 256 values,
    // zero and line ends included, which shows up any text conversion or stop at a zero byte.
    for (int i = 0; i < 3 * 65536 + 7; ++i) bytes.push_back(static_cast<char>(i * 31));
    const std::string path = m_dir.path() + "blob.bin";
    writePlain(path, bytes);
    writePlain(m_dir.path() + "empty", "");

    EXPECT_EQ(m_files->getStringFromFile(path), bytes);
    const std::vector<unsigned char> data = m_files->getDataFromFile(path);
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);

    // The old value must vanish on success and on failure alike. As both leave an empty string,
    // only the return value tells an empty file from a missing one.
    std::string out = "stale";
    EXPECT_TRUE(m_files->readFile(m_dir.path() + "empty", out));
    EXPECT_EQ(out, "");
    out = "stale";
    EXPECT_FALSE(m_files->readFile(m_dir.path() + "missing", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(m_files->readFile(m_dir.path(), out));  // a directory
    // There is no status here: a missing file and an empty one both give an empty vector.
    EXPECT_TRUE(m_files->getDataFromFile(m_dir.path() + "missing").empty());
}

TEST_F(FileUtilsTest, AtomicWriteReplacesContentsAndLeavesNoTemporary) {
    const std::string path = m_dir.path() + "store.dat";
    ASSERT_TRUE(m_files->writeStringToFile("old contents that are longer", path));
    // Shorter than the first contents, so an overwrite in place without truncation would leave a
    // tail of the old text.
    ASSERT_TRUE(m_files->writeDataToFile({'n', 0, 'w'}, path));
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "n".
    EXPECT_EQ(m_files->getStringFromFile(path), std::string("n\0w", 3));
    EXPECT_TRUE(leftovers(m_dir.path(), "store.dat").empty());
}

// The switch stops a write after the temporary file is filled but before it is renamed over the
// target, which is the state a crash at that point leaves.
TEST_F(FileUtilsTest, InterruptedWriteKeepsTheOldContents) {
    const std::string path = m_dir.path() + "store.dat";
    ASSERT_TRUE(m_files->writeStringToFile("old", path));
    m_files->setInterruptWritesBeforeRename(true);
    EXPECT_FALSE(m_files->writeStringToFile("new", path));
    m_files->setInterruptWritesBeforeRename(false);

    EXPECT_EQ(m_files->getStringFromFile(path), "old");
    const std::vector<std::string> stale = leftovers(m_dir.path(), "store.dat");
    ASSERT_EQ(stale.size(), 1u);  // what a crash before the rename leaves behind
    // The temporary already holds the full new contents, so the rename is the single step that
    // switches from old to new.
    EXPECT_EQ(m_files->getStringFromFile(m_dir.path() + stale[0]), "new");

    // A stale temporary must not block later writes to the same target.
    ASSERT_TRUE(m_files->writeStringToFile("newer", path));
    EXPECT_EQ(m_files->getStringFromFile(path), "newer");
}

TEST_F(FileUtilsTest, FailedRenameReportsFailureAndCleansUp) {
    const std::string path = m_dir.path() + "target";
    // The directory at the target path is not empty, so a rename cannot replace it, even on a
    // system that would let an empty directory go.
    ASSERT_TRUE(m_files->createDirectory(path + "/occupied"));
    tvtest::expectLog("cannot replace");
    EXPECT_FALSE(m_files->writeStringToFile("data", path));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/occupied"));
    // Unlike an interrupted write, a rename that fails while the process lives on has to remove
    // its temporary.
    EXPECT_TRUE(leftovers(m_dir.path(), "target").empty());
}

// Three targets that cannot be opened: a parent that does not exist and is not created on the way,
// an empty path, and a directory.
TEST_F(FileUtilsTest, WriteIntoMissingDirectoryFails) {
    tvtest::expectLog("cannot create");
    EXPECT_FALSE(m_files->writeStringToFile("data", m_dir.path() + "no/such/dir/file"));
    EXPECT_FALSE(m_files->writeStringToFile("data", ""));
    EXPECT_FALSE(m_files->writeStringToFile("data", m_dir.path()));
}

TEST_F(FileUtilsTest, CreatesNestedDirectoriesAndRemovesFiles) {
    const std::string nested = m_dir.path() + "x/y/z/";
    EXPECT_TRUE(m_files->createDirectory(nested));
    EXPECT_TRUE(m_files->createDirectory(nested));  // already there
    writePlain(m_dir.path() + "plain", "x");
    // Success means that a directory is there afterwards, so an existing one counts, but a regular
    // file with that name does not.
    EXPECT_FALSE(m_files->createDirectory(m_dir.path() + "plain"));
    EXPECT_TRUE(m_files->removeFile(m_dir.path() + "plain"));
    EXPECT_FALSE(m_files->isFileExist(m_dir.path() + "plain"));
    // Removing a file that is already gone reports failure.
    EXPECT_FALSE(m_files->removeFile(m_dir.path() + "plain"));
}

}  // namespace
