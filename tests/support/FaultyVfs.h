/*
 * Puts a layer between SQLite and its default file system so that a test can make file writes fail
 * on demand. The constructor registers the layer as default, and from then on each file SQLite
 * opens through it gets a wrapper that holds the real file and a pointer back to this object.
 * Calls are forwarded to the real layer, apart from writes, which first look at `failWrites`.
 * Connections opened through it must be closed before the object is destroyed, since their files
 * still point to it.
 */
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace test {

// While alive, the default SQLite file layer: it passes everything to the real one, except that file
// writes fail with an I/O error while `failWrites` is set. Connections opened before it keep the real one.
class FaultyVfs {
public:
    FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
        // Zeroes the fields that are not set below, among them the list link that SQLite manages
        // itself.
        std::memset(&vfs_, 0, sizeof vfs_);
        // Version 2 tells SQLite that the table goes up to xCurrentTimeInt64; the system-call
        // entries of version 3 stay null and are not called.
        vfs_.iVersion = 2;
        // SQLite allocates this many bytes for each open file. The block holds the wrapper and,
        // right behind it, the real layer's own file structure, whose size only real_ knows.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = "kestrune-faulty";
        // The callbacks are plain functions without captures, so this pointer is their only way
        // back to the object.
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int sync) {
            return Real(v)->xDelete(Real(v), name, sync);
        };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Real(v)->xAccess(Real(v), name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
            return Real(v)->xFullPathname(Real(v), name, n, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
        vfs_.xDlError = [](sqlite3_vfs* v, int n, char* out) { Real(v)->xDlError(Real(v), n, out); };
        vfs_.xDlSym = [](sqlite3_vfs* v, void* handle, const char* name) {
            return Real(v)->xDlSym(Real(v), handle, name);
        };
        vfs_.xDlClose = [](sqlite3_vfs* v, void* handle) { Real(v)->xDlClose(Real(v), handle); };
        vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) {
            return Real(v)->xRandomness(Real(v), n, out);
        };
        vfs_.xSleep = [](sqlite3_vfs* v, int us) { return Real(v)->xSleep(Real(v), us); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
            return Real(v)->xGetLastError(Real(v), n, out);
        };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return Real(v)->xCurrentTimeInt64(Real(v), out);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyVfs() {
        // The real layer becomes the default again first. If the default were unregistered
        // instead, SQLite would pick a replacement of its own choice.
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    // SQLite keeps the address of vfs_, and pAppData and the open files keep the address of this
    // object, so it must stay where it was built.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // Atomic, so that one thread can switch failure on while a connection writes on another.
    std::atomic<bool> failWrites{false};
    // Counts refused writes since construction, which lets a test confirm that a failure was
    // really met.
    std::atomic<int> failedWrites{0};

private:
    struct File {
        // Must stay the first member: SQLite sees only a sqlite3_file*, and the casts back to
        // File* rely on both having the same address.
        sqlite3_file base;
        FaultyVfs* owner;
        sqlite3_file* real;
    };
    // The real layer has to be passed its own structure and not this one, because its functions
    // may read their own pAppData from it.
    static sqlite3_vfs* Real(sqlite3_vfs* v) { return static_cast<FaultyVfs*>(v->pAppData)->real_; }
    static sqlite3_file* RealFile(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        File* wrapper = reinterpret_cast<File*>(file);
        // SQLite calls xClose on a file whose pMethods is set, even when the open failed. It
        // therefore starts as null and is set only if the real layer set its own.
        wrapper->base.pMethods = nullptr;
        wrapper->owner = static_cast<FaultyVfs*>(v->pAppData);
        // `wrapper + 1` is the first byte after the wrapper, where the extra szOsFile bytes begin.
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        const int rc = Real(v)->xOpen(Real(v), name, wrapper->real, flags, outFlags);
        if (wrapper->real->pMethods) wrapper->base.pMethods = &METHODS;
        return rc;
    }

    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        File* wrapper = reinterpret_cast<File*>(f);
        // A refused write never reaches the real file, so the contents stay as they were. Only
        // xWrite is refused; truncating, syncing, deleting and shared memory still work.
        if (wrapper->owner->failWrites) {
            ++wrapper->owner->failedWrites;
            return SQLITE_IOERR_WRITE;
        }
        return wrapper->real->pMethods->xWrite(wrapper->real, data, amount, offset);
    }

    // The entries are matched by position, in the order of sqlite3_io_methods. Several share a
    // signature, xLock and xUnlock for one, so swapping them would still compile. The leading 3 is
    // the version that includes the shared-memory calls used by WAL and the fetch calls used for
    // memory mapping.
    static constexpr sqlite3_io_methods METHODS = {
        3,
        [](sqlite3_file* f) {
            sqlite3_file* real = RealFile(f);
            const int rc = real->pMethods->xClose(real);
            // Marks the wrapper as closed once the real file is, so that no later call is sent to
            // it.
            f->pMethods = nullptr;
            return rc;
        },
        [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
            return RealFile(f)->pMethods->xRead(RealFile(f), out, n, at);
        },
        &Write,
        [](sqlite3_file* f, sqlite3_int64 size) {
            return RealFile(f)->pMethods->xTruncate(RealFile(f), size);
        },
        [](sqlite3_file* f, int flags) { return RealFile(f)->pMethods->xSync(RealFile(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) {
            return RealFile(f)->pMethods->xFileSize(RealFile(f), size);
        },
        [](sqlite3_file* f, int lock) { return RealFile(f)->pMethods->xLock(RealFile(f), lock); },
        [](sqlite3_file* f, int lock) { return RealFile(f)->pMethods->xUnlock(RealFile(f), lock); },
        [](sqlite3_file* f, int* out) { return RealFile(f)->pMethods->xCheckReservedLock(RealFile(f), out); },
        [](sqlite3_file* f, int op, void* arg) {
            return RealFile(f)->pMethods->xFileControl(RealFile(f), op, arg);
        },
        [](sqlite3_file* f) { return RealFile(f)->pMethods->xSectorSize(RealFile(f)); },
        [](sqlite3_file* f) { return RealFile(f)->pMethods->xDeviceCharacteristics(RealFile(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return RealFile(f)->pMethods->xShmMap(RealFile(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return RealFile(f)->pMethods->xShmLock(RealFile(f), offset, n, flags);
        },
        [](sqlite3_file* f) { RealFile(f)->pMethods->xShmBarrier(RealFile(f)); },
        [](sqlite3_file* f, int deleteFlag) {
            return RealFile(f)->pMethods->xShmUnmap(RealFile(f), deleteFlag);
        },
        [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
            return RealFile(f)->pMethods->xFetch(RealFile(f), at, n, out);
        },
        [](sqlite3_file* f, sqlite3_int64 at, void* page) {
            return RealFile(f)->pMethods->xUnfetch(RealFile(f), at, page);
        },
    };

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
};

}  // namespace test
