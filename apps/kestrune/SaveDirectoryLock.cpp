/*
 * Holds a save directory for one process through an exclusive flock on the directory's own
 * descriptor. Acquire makes, opens and locks it in that order, and the returned object owns the
 * descriptor until it is destroyed.
 */
#include "SaveDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kestrune_app {

std::unique_ptr<SaveDirectoryLock> SaveDirectoryLock::Acquire(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir(path);
    if (!fs::exists(dir, ec)) {
        // Only the parents are made here, with default permissions. A failure is not tested
        // because mkdir then fails and reports it.
        if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
        // Made owner-only at once: the save is the player's alone. Another game making it meanwhile is fine.
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make the save directory " + path + ": " + std::strerror(errno);
            return nullptr;
        }
    }
    // O_DIRECTORY turns a plain file into ENOTDIR, and O_CLOEXEC keeps the descriptor out of
    // programs the game executes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOTDIR ? "the save directory " + path + " is a file, not a directory"
                                 : "cannot open the save directory " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close() may overwrite errno.
        const int cause = errno;
        ::close(fd);
        error = cause == EWOULDBLOCK ? "the save in " + path +
                                           " is in use by another running game; close that one first, or "
                                           "play on another save with --save DIR"
                                     : "cannot lock the save directory " + path + ": " + std::strerror(cause);
        return nullptr;
    }
    return std::unique_ptr<SaveDirectoryLock>(new SaveDirectoryLock(fd));
}

SaveDirectoryLock::~SaveDirectoryLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace kestrune_app
