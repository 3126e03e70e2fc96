#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tvtest {

// A fresh directory under the system temp folder, removed with everything in it at the end.
class EngineTempDir {
public:
    EngineTempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trev-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern + "/";
    }
    ~EngineTempDir() {
        std::error_code error;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
    }
    EngineTempDir(const EngineTempDir&) = delete;
    EngineTempDir& operator=(const EngineTempDir&) = delete;

    // Ends in "/"; empty only when the directory could not be made.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace tvtest
