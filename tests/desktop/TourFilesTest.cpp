#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/EngineTempDir.h"

namespace {

// Every tour of desktop/tours, so a new tour file is played with no change here.
std::vector<std::string> tourFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(TREV_SOURCE_DIR "/desktop/tours"))
        if (entry.path().extension() == ".tour") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

// The program plays the tour headless against its own demo server on loopback, in a fresh
// writable directory, as scripts/tour does; a failing command fails the test with its line.
class TourFilesTest : public testing::TestWithParam<std::string> {};

TEST_P(TourFilesTest, PlaysToTheEnd) {
    tvtest::EngineTempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string tour = std::string(TREV_SOURCE_DIR "/desktop/tours/") + GetParam();
    const std::string log = dir.path() + "tour.log";
    const std::string command = quoted(TREV_PROGRAM) + " --headless --tour " + quoted(tour) +
                                " --out " + quoted(dir.path() + "out") + " --writable " +
                                quoted(dir.path() + "data") + " --quiet >" + quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    std::string output;
    if (FILE* file = std::fopen(log.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) output.append(buffer, read);
        std::fclose(file);
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
}

INSTANTIATE_TEST_SUITE_P(DesktopTours, TourFilesTest, testing::ValuesIn(tourFiles()), testName);

}  // namespace
