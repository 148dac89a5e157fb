#pragma once
// Whole files on disk, read and written the safe way.
//
// A read opens the path without waiting (a named pipe would otherwise hang
// the program), checks that it is a regular file of a bearable size and only
// then reads it. A write goes to a hidden temporary file with a unique name
// in the target's own folder, which is synced and then renamed over the
// target, and the folder is synced after the rename; a failure on the way
// removes the temporary and leaves the old file as it was. A save that is
// killed on the way leaves its temporary behind; the next save of the same
// target that goes through removes it (a save still running keeps a lock on
// its temporary, and that one stays). A symbolic link is
// followed: its target is replaced, the link stays. The new file keeps the
// old one's permissions (and owner where the system allows it).
//
// Every failure comes back as a reason in Japanese.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The reason a system call gave (an errno value), in Japanese.
std::string System_Reason(int error_number);

// The reason given for a path that names neither a regular file nor a folder
// (a named pipe, a device, a socket).
inline const char* const Not_A_Regular_File = "通常のファイルではありません";

// A file opened for reading: opened without waiting, kept only when it is a
// regular file, then read with ordinary blocking reads.
class Read_Only_File {
public:
    enum class Outcome { Opened, Not_Opened, Not_Regular };
    explicit Read_Only_File(const std::string& path);
    ~Read_Only_File();
    Read_Only_File(const Read_Only_File&) = delete;
    Read_Only_File& operator=(const Read_Only_File&) = delete;

    Outcome outcome() const { return outcome_; }
    // Why it was not opened (Not_Opened: the system's reason; Not_Regular:
    // a folder named as one, anything else Not_A_Regular_File).
    const std::string& error() const { return error_; }
    int fd() const { return fd_; }
    std::uint64_t size() const { return size_; }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    Outcome outcome_ = Outcome::Not_Opened;
    std::string error_;
};

// Reads a whole file as bytes, refusing a file larger than max_bytes, a
// folder and anything else that is no regular file. nullopt with a reason
// when it cannot be read.
std::optional<std::string> Read_File_Bytes(const std::string& path, std::size_t max_bytes, std::string& error);

// Replaces the file at path (or the file a symbolic link there points to) by
// bytes, atomically. False with a reason on failure; the old file is then
// untouched and no temporary file remains. After a write that went through,
// the temporaries that killed saves of the same target left are removed.
bool Write_File_Atomic(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace tarvelo
