/*
 * Finds, reads and replaces files. Names to read are resolved through the search paths, while
 * writes and removals take their path as given. Both write methods end in writeBytes, which fills
 * a uniquely named temporary, syncs it, renames it over the target and then syncs the directory.
 * The first writablePath call, and the first after setWritablePath, creates that directory and
 * sweeps out temporaries left by dead processes. m_mutex guards the paths and the ready flag, and
 * file I/O runs outside it.
 */
#include "platform/engine/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include "platform/engine/Log.h"

namespace tv {

namespace {

std::unique_ptr<FileUtils> g_instance;
std::mutex g_instanceMutex;
// Combined with the process id in temporary names, so concurrent writes to one target get
// different temporaries.
std::atomic<unsigned> g_tempCounter = 0;

// Owns a POSIX file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    // A copy would close the same descriptor twice, possibly after the number had been reused for
    // another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closing can report a late write error, so the writer checks it.
    bool close() {
        if (m_fd < 0) return true;
        const int result = ::close(m_fd);
        // Cleared even if closing failed, so the destructor does not close the number again.
        m_fd = -1;
        return result == 0;
    }

private:
    int m_fd = -1;
};

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool statPath(const std::string& path, struct stat& info) {
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

// write may take only part of the data, so the loop advances by what was accepted: 10 bytes with 4
// written leaves 6 for the next call. A size of zero succeeds without writing.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Cuts at the last slash: "/a/b.txt" gives "/a", "/b.txt" gives "/" and "b.txt" gives ".".
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a completed rename survive a power loss; failure here is not worth failing the write.
void syncDirectory(const std::string& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance) g_instance.reset(new FileUtils());
    return g_instance.get();
}

void FileUtils::destroyInstance() {
    std::lock_guard lock(g_instanceMutex);
    g_instance.reset();
}

std::string FileUtils::withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

std::string FileUtils::defaultWritablePath() const {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, since the location would then depend on the current directory.
    if (dataHome && isAbsolute(dataHome)) return withSlash(dataHome) + "trevolune/";
    const char* home = std::getenv("HOME");
    if (home && isAbsolute(home)) return withSlash(home) + ".local/share/trevolune/";
    return "/tmp/trevolune/";
}

std::string FileUtils::writablePath() {
    std::string path;
    {
        std::lock_guard lock(m_mutex);
        if (m_writablePath.empty()) m_writablePath = defaultWritablePath();
        if (m_writableReady) return m_writablePath;
        // Claimed under the lock, so one caller does the set-up and later calls return early. A
        // failed creation is not retried until setWritablePath clears the flag.
        m_writableReady = true;
        path = m_writablePath;
    }
    if (!createDirectory(path))
        Log::warning("FileUtils: cannot create the writable directory %s", path.c_str());
    removeStaleTemporaryFiles(path);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_writablePath = withSlash(path);
    // Makes the next writablePath call create and sweep the new directory.
    m_writableReady = false;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard lock(m_mutex);
    m_searchPaths.clear();
    for (const std::string& path : paths) m_searchPaths.push_back(withSlash(path));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard lock(m_mutex);
    const std::string stored = withSlash(path);
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), stored);
    else
        m_searchPaths.push_back(stored);
}

std::vector<std::string> FileUtils::searchPaths() const {
    std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    // Existence is not checked here; callers find out when they stat or open the path.
    if (isAbsolute(name)) return name;
    // searchPaths returns a copy taken under the lock, so the disk lookups run without holding it.
    for (const std::string& directory : searchPaths()) {
        const std::string candidate = directory + name;
        struct stat info {};
        if (statPath(candidate, info) && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
            return candidate;
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    struct stat info {};
    return statPath(fullPathForFilename(name), info) && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info {};
    return statPath(fullPathForFilename(path), info) && S_ISDIR(info.st_mode);
}

bool FileUtils::readFile(const std::string& name, std::string& out) const {
    out.clear();
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // fstat examines the file already opened, whereas a second lookup by path could reach a
    // different one. Directories and devices are refused.
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // Only a hint: the loop reads until end of file even if the size changes meanwhile.
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Bytes read so far are dropped, so a failed read does not pass for a short file.
            out.clear();
            return false;
        }
        if (got == 0) return true;
        out.append(buffer, static_cast<size_t>(got));
    }
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string text;
    // The result can be ignored because readFile leaves the text empty on failure.
    readFile(name, text);
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    readFile(name, text);
    return text;
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) {
    return writeBytes(text.data(), text.size(), path);
}

bool FileUtils::writeBytes(const char* data, size_t size, const std::string& path) {
    if (path.empty() || path.back() == '/') return false;
    // The temporary sits beside the target because rename cannot cross file systems. Process 4711
    // writing "a.json" first uses "a.json.tmp.4711.0", the form temporaryFileWriter parses.
    const std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." +
                             std::to_string(g_tempCounter.fetch_add(1));
    // O_EXCL makes the open fail if that name already exists, rather than writing into someone
    // else's file.
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.valid()) {
        Log::warning("FileUtils: cannot create %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a power loss could leave the target's
    // name on incomplete contents.
    const bool written = writeAll(file.get(), data, size) && ::fsync(file.get()) == 0;
    // close is tested first so that it runs even after a failed write, before the file is
    // unlinked.
    if (!file.close() || !written) {
        Log::warning("FileUtils: writing %s failed", temp.c_str());
        ::unlink(temp.c_str());
        return false;
    }
    if (m_interruptBeforeRename) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::warning("FileUtils: cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

namespace {

// The writer's process id of "<name>.tmp.<pid>.<n>", or 0 for any other name.
long temporaryFileWriter(const std::string& name) {
    // For "a.json.tmp.4711.3" the mark is at 6, the tail is "4711.3" and the result is 4711.
    // Taking the last mark lets a target whose own name contains ".tmp." parse as well.
    const size_t mark = name.rfind(".tmp.");
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string tail = name.substr(mark + 5);
    const size_t dot = tail.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size()) return 0;
    // Up to 18 digits fit a 64-bit long, so stol does not throw there for a number out of range.
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.size() <= 18 &&
               text.find_first_not_of("0123456789") == std::string::npos;
    };
    const std::string pid = tail.substr(0, dot);
    if (!digits(pid) || !digits(tail.substr(dot + 1))) return 0;
    return std::stol(pid);
}

bool isRunningProcess(long pid) {
    // kill treats zero and negative ids as process groups, and a value above the range of pid_t
    // would change in the cast.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    // Signal 0 delivers nothing and just checks the process. EPERM means it exists but may not be
    // signalled by this user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

size_t FileUtils::removeStaleTemporaryFiles(const std::string& directory) {
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) return 0;
    size_t removed = 0;
    for (const auto& entry : entries) {
        if (!entry.is_regular_file(error)) continue;
        const long writer = temporaryFileWriter(entry.path().filename().string());
        // Our own writes, and those of a program still running, may be in progress.
        if (writer == 0 || writer == long(::getpid()) || isRunningProcess(writer)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Log::info("FileUtils: removed %zu unfinished files in %s", removed, directory.c_str());
    return removed;
}

bool FileUtils::removeFile(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a directory that is already there, so the outcome is
    // read from the file system.
    struct stat info {};
    return statPath(path, info) && S_ISDIR(info.st_mode);
}

}  // namespace tv
