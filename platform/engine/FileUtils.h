#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace tv {

// Files of the program: the writable directory (where caches and the key-value store live) and
// the resource search paths read-only files are found through. Thread-safe.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Always ends in "/". Defaults to $XDG_DATA_HOME/trevolune/ (or ~/.local/share/trevolune/);
    // the directory is created on first use.
    std::string writablePath();
    // Tests point this at a temporary directory; a missing trailing "/" is added.
    void setWritablePath(const std::string& path);

    // Directories searched in order for relative names; each is stored with a trailing "/".
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> searchPaths() const;

    // Absolute paths pass through unchanged; relative ones resolve to the first search path that
    // holds a file or directory of that name, or "" when none does.
    std::string fullPathForFilename(const std::string& name) const;
    // True only for regular files (a directory of that name does not count).
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;

    // Whole-file reads; a missing or unreadable file gives an empty result. readFile tells an
    // empty file from a missing one.
    bool readFile(const std::string& name, std::string& out) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Atomic: the bytes go to a temporary file beside the target, are flushed to disk, and the
    // temporary is renamed over the target. Readers see the old or the new contents, never a mix.
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path);
    bool writeStringToFile(const std::string& text, const std::string& path);
    bool writeBytes(const char* data, size_t size, const std::string& path);

    bool removeFile(const std::string& path);
    // Removes the temporary files ("<name>.tmp.<pid>.<n>") that atomic writes of processes no
    // longer running left in `directory` (a kill between writing and renaming leaves one).
    // Runs by itself when the writable directory is first used. Returns how many went.
    size_t removeStaleTemporaryFiles(const std::string& directory);
    // Creates every missing directory on the way; true when the directory exists afterwards.
    bool createDirectory(const std::string& path);

    // Test seam: when on, atomic writes stop after the temporary file is complete and report
    // failure without renaming, as if the process died just before the rename.
    void setInterruptWritesBeforeRename(bool interrupt) { m_interruptBeforeRename = interrupt; }

private:
    FileUtils() = default;
    static std::string withSlash(const std::string& path);
    std::string defaultWritablePath() const;

    mutable std::mutex m_mutex;
    std::string m_writablePath;
    bool m_writableReady = false;
    std::vector<std::string> m_searchPaths;
    std::atomic<bool> m_interruptBeforeRename = false;
};

}  // namespace tv
