#pragma once
// A lock several processes take turns on before they change one file. The
// file itself cannot carry it: it is replaced by a rename on every write, and
// a lock on the old file would not stop a process that opened the new one.
#include <string>

namespace orv {

enum class LockOutcome { Held, Busy, Unavailable };

class FileLock {
public:
    // Takes the lock of `path` (the file "PATH.lock" beside it), waiting at
    // most `waitMs` for another holder. When the lock file cannot be made
    // (a folder we may not write in) `path` itself is locked instead: it is
    // then rewritten in place and keeps its identity.
    FileLock(const std::string& path, int waitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    LockOutcome outcome() const { return outcome_; }
    // errno of the last failed attempt to open a file to lock.
    int openError() const { return openError_; }

private:
    int fd_ = -1;
    int openError_ = 0;
    LockOutcome outcome_ = LockOutcome::Unavailable;
};

}  // namespace orv
