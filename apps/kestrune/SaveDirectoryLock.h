#pragma once

#include <memory>
#include <string>

namespace kestrune_app {

// The save directory, held for one running game: made (owner-only) when it does not exist, and locked
// so a second game on the same directory is refused rather than mixing its writes with ours. An
// existing directory keeps its permissions. The lock goes with the object, or with the process.
class SaveDirectoryLock {
public:
    // Null, with `error` saying why, when the directory cannot be made or another game holds it.
    static std::unique_ptr<SaveDirectoryLock> Acquire(const std::string& path, std::string& error);
    ~SaveDirectoryLock();
    SaveDirectoryLock(const SaveDirectoryLock&) = delete;
    SaveDirectoryLock& operator=(const SaveDirectoryLock&) = delete;

private:
    explicit SaveDirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace kestrune_app
