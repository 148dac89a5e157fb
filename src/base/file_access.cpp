#include "base/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvelo {

namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now and reports whether the close succeeded (errno set if not).
    bool close_checked() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

int Open_Retrying(const char* path, int flags, mode_t mode = 0) {
    for (;;) {
        const int fd = ::open(path, flags, mode);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

// Writes all of bytes; false with errno set on failure.
bool Write_All(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The folder part of a path, with its trailing "/" ("" for a bare name).
std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Name_Of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a save replaces: the file at the end of any chain of symbolic links.
struct Save_Target {
    std::string path;
    bool exists = false;
    struct stat st {};
};

bool Resolve_Target(const std::string& path, Save_Target& t, std::string& error) {
    t.path = path;
    // The system's own limit on links followed in one path.
    constexpr int Max_Links = 40;
    for (int links = 0;; ++links) {
        if (::lstat(t.path.c_str(), &t.st) != 0) {
            if (errno == ENOENT) {
                // A new file (or a link to one not there yet); a missing
                // folder shows itself when the temporary is made.
                t.exists = false;
                return true;
            }
            error = System_Reason(errno);
            return false;
        }
        if (!S_ISLNK(t.st.st_mode)) break;
        if (links == Max_Links) {
            error = System_Reason(ELOOP);
            return false;
        }
        std::string link(static_cast<std::size_t>(t.st.st_size > 0 ? t.st.st_size : 255) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(t.path.c_str(), link.data(), link.size());
            if (n < 0) {
                error = System_Reason(errno);
                return false;
            }
            if (static_cast<std::size_t>(n) < link.size()) {
                link.resize(static_cast<std::size_t>(n));
                break;
            }
            link.resize(link.size() * 2);
        }
        if (link.empty()) {
            error = System_Reason(ENOENT);
            return false;
        }
        t.path = link[0] == '/' ? link : Folder_Of(t.path) + link;
    }
    if (S_ISDIR(t.st.st_mode)) {
        error = System_Reason(EISDIR);
        return false;
    }
    if (!S_ISREG(t.st.st_mode)) {
        error = Not_A_Regular_File;
        return false;
    }
    t.exists = true;
    return true;
}

// Six characters that make a temporary's name unique enough to be tried
// first time; a clash only costs another try.
std::string Unique_Part(unsigned attempt) {
    static std::uint64_t counter = 0;
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    x ^= static_cast<std::uint64_t>(::getpid()) << 32;
    x += ++counter * 0x9E3779B97F4A7C15ull + attempt;
    // splitmix64
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static const char digits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string s;
    for (int i = 0; i < 6; ++i) {
        s += digits[x % 62];
        x /= 62;
    }
    return s;
}

// The temporary file of one save; removed unless the save went through. The
// save holds a lock on it from its creation until the rename (on a second
// descriptor, which outlives the checked close of the first), so that a
// later save tells the temporary of a save still running from one that a
// killed save left behind.
class Temporary {
public:
    ~Temporary() {
        fd.reset();
        if (!name.empty() && !kept) ::unlink(name.c_str());
    }
    Fd fd;
    Fd lock;
    std::string name;
    bool kept = false;
};

// A temporary's name keeps at most this many bytes of the target's name, so
// that it stays within the usual limit of 255 bytes.
constexpr std::size_t Kept_Name_Bytes = 200;
constexpr std::string_view Temporary_End = ".tmp";

bool Unique_Char(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Whether entry is a name Create_Temporary gives a temporary of the target
// called name: "." + name + "." + six letters or digits + ".tmp".
bool Is_Temporary_Name(std::string_view entry, std::string_view name) {
    const std::size_t unique = 1 + name.size() + 1;
    if (entry.size() != unique + 6 + Temporary_End.size()) return false;
    return entry[0] == '.' && entry.substr(1, name.size()) == name && entry[unique - 1] == '.' &&
           std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(unique),
                       entry.begin() + static_cast<std::ptrdiff_t>(unique + 6), Unique_Char) &&
           entry.substr(unique + 6) == Temporary_End;
}

// Whether the file open as fd is still the one called name (in the folder
// open as at, or the current folder for AT_FDCWD): the name may have been
// removed or given to another file meanwhile.
bool Same_File(int fd, int at, const char* name) {
    struct stat open_st {}, named_st {};
    return ::fstat(fd, &open_st) == 0 && ::fstatat(at, name, &named_st, AT_SYMLINK_NOFOLLOW) == 0 &&
           open_st.st_dev == named_st.st_dev && open_st.st_ino == named_st.st_ino;
}

// Takes the lock of a new temporary. False when a later save removed the
// temporary, taking it for a left one, in the moment between its creation
// and the lock: its name is then no longer this save's. A file system
// without locks leaves the temporary unlocked (and so never removed).
bool Lock_Temporary(Temporary& tmp) {
    while (::flock(tmp.fd.get(), LOCK_EX) != 0)
        if (errno != EINTR) return true;
    if (!Same_File(tmp.fd.get(), AT_FDCWD, tmp.name.c_str())) return false;
    tmp.lock.reset(::fcntl(tmp.fd.get(), F_DUPFD_CLOEXEC, 0));
    return true;
}

// Creates a hidden temporary beside the target: "." + the target's name +
// "." + six characters + ".tmp", locked. Mode is what a new file gets (the
// umask applies).
bool Create_Temporary(const std::string& target, mode_t mode, Temporary& tmp, std::string& error) {
    std::string name = Name_Of(target).substr(0, Kept_Name_Bytes);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = Folder_Of(target) + "." + name + "." + Unique_Part(attempt) + std::string(Temporary_End);
        const int fd = Open_Retrying(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            tmp.fd.reset(fd);
            tmp.name = std::move(candidate);
            if (Lock_Temporary(tmp)) return true;
            tmp.fd.reset();
            tmp.name.clear();  // not this save's to remove
            continue;
        }
        if (errno != EEXIST) {
            error = System_Reason(errno);
            return false;
        }
    }
    error = System_Reason(EEXIST);
    return false;
}

// Removes the temporaries that saves of the target killed on the way left
// beside it: regular files with the names Create_Temporary gives, whose lock
// no running save holds. Nothing else is touched: no other name, no folder,
// no link. A name shortened for its temporaries shares them with the other
// long names that start alike, and so has none removed. Best effort: what
// cannot be removed stays.
void Remove_Left_Temporaries(const std::string& target) {
    const std::string name = Name_Of(target);
    if (name.size() >= Kept_Name_Bytes) return;
    std::string folder = Folder_Of(target);
    if (folder.empty()) folder = ".";
    const int dir_fd = Open_Retrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(dir_fd), ::closedir);
    if (!dir) {
        ::close(dir_fd);
        return;
    }
    std::vector<std::string> left;
    while (const dirent* e = ::readdir(dir.get()))
        if (Is_Temporary_Name(e->d_name, name)) left.emplace_back(e->d_name);
    for (const std::string& entry : left) {
        struct stat st {};
        if (::fstatat(dir_fd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        Fd f(::openat(dir_fd, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!f.ok()) continue;
        // A save still writing holds the lock; and the name must still be
        // the file locked, not one that took its place.
        if (::flock(f.get(), LOCK_EX | LOCK_NB) != 0 || !Same_File(f.get(), dir_fd, entry.c_str())) continue;
        ::unlinkat(dir_fd, entry.c_str(), 0);
    }
}

// Syncs the folder so that a rename in it survives a power cut. A file system
// that cannot sync folders is no failure.
bool Sync_Folder(const std::string& target, std::string& error) {
    std::string folder = Folder_Of(target);
    if (folder.empty()) folder = ".";
    Fd dir(Open_Retrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.ok()) return true;
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS) {
        error = System_Reason(errno);
        return false;
    }
    return true;
}

}  // namespace

std::string System_Reason(int e) {
    switch (e) {
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case ENOENT: return "ファイルまたはフォルダーが見つかりません";
    case ENOTDIR: return "パスの途中にフォルダーでないものがあります";
    case EISDIR: return "ファイルではなくフォルダーです";
    case ELOOP: return "シンボリックリンクが多すぎるか、循環しています";
    case ENAMETOOLONG: return "ファイル名が長すぎます";
    case ENOSPC: return "ディスクの空き容量が足りません";
    case EDQUOT: return "ディスクの使用量の上限に達しています";
    case EROFS: return "読み取り専用の場所には書き込めません";
    case EFBIG: return "ファイルが大きすぎます";
    case EIO: return "ディスクの読み書きでエラーが起きました";
    case EBUSY:
    case ETXTBSY: return "ファイルが使用中です";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EEXIST: return "同じ名前のファイルがすでにあります";
    case ENXIO:
    case ENODEV: return "装置が見つかりません";
    case EXDEV: return "別のドライブへは移せません";
    case ENOMEM: return "メモリが足りません";
    case EINVAL: return "このファイル名は使えません";
    case EAGAIN: return "ファイルが今は使えません";
    default: return "システムエラーが起きました (番号 " + std::to_string(e) + ")";
    }
}

Read_Only_File::Read_Only_File(const std::string& path) {
    // Opened without waiting: opening a named pipe would otherwise block
    // until someone writes to it.
    const int fd = Open_Retrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error_ = System_Reason(errno);
        return;
    }
    fd_ = fd;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        error_ = System_Reason(errno);
    } else if (!S_ISREG(st.st_mode)) {
        outcome_ = Outcome::Not_Regular;
        error_ = S_ISDIR(st.st_mode) ? System_Reason(EISDIR) : Not_A_Regular_File;
    } else {
        outcome_ = Outcome::Opened;
        size_ = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
        return;
    }
    ::close(fd_);
    fd_ = -1;
}

Read_Only_File::~Read_Only_File() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> Read_File_Bytes(const std::string& path, std::size_t max_bytes, std::string& error) {
    const Read_Only_File file(path);
    if (file.outcome() != Read_Only_File::Outcome::Opened) {
        error = file.error();
        return std::nullopt;
    }
    if (file.size() > max_bytes) {
        error = System_Reason(EFBIG);
        return std::nullopt;
    }

    // Read to the end, also when the file grew since fstat, but never past
    // the limit.
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > max_bytes) {
                error = System_Reason(EFBIG);
                return std::nullopt;
            }
            // One byte past the limit tells a file that grew too large.
            const std::size_t cap = max_bytes < bytes.max_size() ? max_bytes + 1 : max_bytes;
            bytes.resize(std::min(cap, std::max<std::size_t>(bytes.size() * 2, bytes.size() + 4096)));
        }
        const ssize_t n = ::read(file.fd(), bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = System_Reason(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > max_bytes) {
        error = System_Reason(EFBIG);
        return std::nullopt;
    }
    bytes.resize(have);
    return bytes;
}

bool Write_File_Atomic(const std::string& path, std::string_view bytes, std::string& error) {
    if (path.empty()) {
        error = System_Reason(ENOENT);
        return false;
    }
    Save_Target target;
    if (!Resolve_Target(path, target, error)) return false;

    // An old file's contents stay private to those who could read it: the
    // temporary is made for its owner alone and opened up only afterwards.
    Temporary tmp;
    if (!Create_Temporary(target.path, target.exists ? 0600 : 0666, tmp, error)) return false;
    if (target.exists) {
        // The owner first (which may drop set-id bits), then the mode. Only
        // the system administrator may give a file away; the group is kept
        // where the user belongs to it.
        if (::fchown(tmp.fd.get(), target.st.st_uid, target.st.st_gid) != 0)
            (void)::fchown(tmp.fd.get(), static_cast<uid_t>(-1), target.st.st_gid);
        if (::fchmod(tmp.fd.get(), target.st.st_mode & 07777) != 0) {
            error = System_Reason(errno);
            return false;
        }
    }
    if (!Write_All(tmp.fd.get(), bytes) || ::fsync(tmp.fd.get()) != 0 || !tmp.fd.close_checked()) {
        error = System_Reason(errno);
        return false;
    }
    if (::rename(tmp.name.c_str(), target.path.c_str()) != 0) {
        error = System_Reason(errno);
        return false;
    }
    tmp.kept = true;
    if (!Sync_Folder(target.path, error)) return false;
    Remove_Left_Temporaries(target.path);
    return true;
}

}  // namespace tarvelo
