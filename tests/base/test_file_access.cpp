#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <set>

#include "base/file_access.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;
namespace fs = std::filesystem;

namespace {

// The names in a folder.
std::set<std::string> Names_In(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

std::string Folder_Of(const Temp_Dir& dir) { return fs::path(dir.file("x")).parent_path().string(); }

mode_t Mode_Of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Saves in a child process that the system kills halfway through the write,
// as a power cut or a kill -9 would end the program.
void Save_Killed_Halfway(const std::string& path) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        rlimit small{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &small);  // SIGXFSZ ends the process at byte 5
        std::string error;
        Write_File_Atomic(path, "new contents", error);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

}  // namespace

TEST(File_Access, SaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
    Temp_Dir dir;
    const std::string real = dir.file("real.tvf");
    Temp_Dir::write(real, "old");
    ::chmod(real.c_str(), 0600);
    fs::create_directory(dir.file("sub"));
    fs::create_symlink("real.tvf", dir.file("link.tvf"));     // relative
    fs::create_symlink(dir.file("link.tvf"), dir.file("sub/chain.tvf"));  // absolute, to a link

    std::string error;
    ASSERT_TRUE(Write_File_Atomic(dir.file("sub/chain.tvf"), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.file("link.tvf")));
    EXPECT_TRUE(fs::is_symlink(dir.file("sub/chain.tvf")));
    EXPECT_EQ(Temp_Dir::read(real), "new");
    EXPECT_EQ(Temp_Dir::read(dir.file("sub/chain.tvf")), "new");
    // The old file's permissions stay with the new one.
    EXPECT_EQ(Mode_Of(real), 0600u);

    ::chmod(real.c_str(), 0640);
    ASSERT_TRUE(Write_File_Atomic(real, "newer", error)) << error;
    EXPECT_EQ(Mode_Of(real), 0640u);
    // Only the target and the links are left in the folders.
    EXPECT_EQ(Names_In(Folder_Of(dir)), (std::set<std::string>{"link.tvf", "real.tvf", "sub"}));
    EXPECT_EQ(Names_In(dir.file("sub")), std::set<std::string>{"chain.tvf"});

    // A link to a file not there yet creates that file.
    fs::create_symlink("later.tvf", dir.file("to_later.tvf"));
    ASSERT_TRUE(Write_File_Atomic(dir.file("to_later.tvf"), "born", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.file("to_later.tvf")));
    EXPECT_EQ(Temp_Dir::read(dir.file("later.tvf")), "born");
}

TEST(File_Access, SaveKeepsTheOwnerWhereTheSystemAllows) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file away";
    Temp_Dir dir;
    const std::string path = dir.file("theirs.tvf");
    Temp_Dir::write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    std::string error;
    ASSERT_TRUE(Write_File_Atomic(path, "new", error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

TEST(File_Access, TemporaryIsHiddenUniqueAndRemovedOnFailure) {
    Temp_Dir dir;
    const std::string path = dir.file("house.tvf");
    Temp_Dir::write(path, "old");
    // What an earlier version of the program left behind takes no part.
    fs::create_directory(path + ".tmp~");
    std::string error;
    ASSERT_TRUE(Write_File_Atomic(path, "new", error)) << error;
    EXPECT_EQ(Temp_Dir::read(path), "new");
    fs::remove(path + ".tmp~");

    // A write that fails halfway removes its temporary and says why.
    {
        File_Size_Limit limit(2);
        EXPECT_FALSE(Write_File_Atomic(path, "much newer", error));
    }
    EXPECT_EQ(error, "ファイルが大きすぎます");
    EXPECT_EQ(Temp_Dir::read(path), "new");
    EXPECT_EQ(Names_In(Folder_Of(dir)), std::set<std::string>{"house.tvf"});

    // A save killed halfway leaves the old file and a hidden temporary in
    // the same folder; each save takes a name of its own.
    Save_Killed_Halfway(path);
    Save_Killed_Halfway(path);
    EXPECT_EQ(Temp_Dir::read(path), "new");
    std::set<std::string> names = Names_In(Folder_Of(dir));
    names.erase("house.tvf");
    ASSERT_EQ(names.size(), 2u);
    for (const std::string& n : names) {
        EXPECT_EQ(n.rfind(".house.tvf.", 0), 0u) << n;
        EXPECT_EQ(Temp_Dir::read(dir.file(n)), "new ") << n;
    }
}

// The temporaries that killed saves left are removed by the next save of
// the same target that goes through, and nothing else is: not another
// target's, not names that only look alike, no folder, no link, and not the
// temporary a save still running holds.
TEST(File_Access, TheNextSaveRemovesTheTemporariesKilledSavesLeft) {
    Temp_Dir dir;
    const std::string path = dir.file("house.tvf");
    Temp_Dir::write(path, "old");
    Save_Killed_Halfway(path);
    Save_Killed_Halfway(path);
    const std::set<std::string> left = [&] {
        std::set<std::string> names = Names_In(Folder_Of(dir));
        names.erase("house.tvf");
        return names;
    }();
    ASSERT_EQ(left.size(), 2u);

    // A name longer than the temporaries keep: the two targets share the
    // shortened part, so neither save removes the other's temporary.
    const std::string long_a = dir.file(std::string(200, 'a') + ".tvf"), long_b = dir.file(std::string(200, 'a') + ".bak");
    Save_Killed_Halfway(long_a);
    Temp_Dir::write(dir.file("kept.txt"), "kept");
    const std::set<std::string> others = [&] {
        std::set<std::string> names = Names_In(Folder_Of(dir));
        for (const std::string& n : left) names.erase(n);
        names.erase("house.tvf");
        return names;
    }();
    ASSERT_EQ(others.size(), 2u);  // long_a's temporary and kept.txt
    for (const char* name : {".other.tvf.abcdef.tmp", ".house.tvf.abcde.tmp", ".house.tvf.abcdefg.tmp",
                             ".house.tvf.abc-ef.tmp", ".house.tvf.abcdef.tmp~", ".house.tvf.abcdef.TMP",
                             "house.tvf.abcdef.tmp", ".house.tvf..tmp", ".house.tvf.abcdef.tvf.tmp"})
        Temp_Dir::write(dir.file(name), "not a temporary of house.tvf");
    fs::create_directory(dir.file(".house.tvf.Folder.tmp"));
    fs::create_symlink("kept.txt", dir.file(".house.tvf.Linked.tmp"));
    // A save of the same target still writing: its temporary is locked.
    const std::string running = dir.file(".house.tvf.Runnin.tmp");
    Temp_Dir::write(running, "half");
    const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::set<std::string> before = Names_In(Folder_Of(dir));

    std::string error;
    ASSERT_TRUE(Write_File_Atomic(path, "new", error)) << error;
    ASSERT_TRUE(Write_File_Atomic(long_b, "b", error)) << error;
    ::close(held);
    std::set<std::string> expected = before;
    for (const std::string& n : left) expected.erase(n);
    expected.insert(fs::path(long_b).filename().string());
    EXPECT_EQ(Names_In(Folder_Of(dir)), expected);
    EXPECT_EQ(Temp_Dir::read(path), "new");
    EXPECT_EQ(Temp_Dir::read(dir.file("kept.txt")), "kept");
    EXPECT_EQ(Temp_Dir::read(running), "half");

    // Once that save has ended, the next save removes its temporary too.
    ASSERT_TRUE(Write_File_Atomic(path, "newer", error)) << error;
    EXPECT_FALSE(fs::exists(running));
}

TEST(File_Access, OnlyRegularFilesAreReadOrReplaced) {
    Temp_Dir dir;
    const std::string folder = dir.file("folder.tvf");
    fs::create_directory(folder);
    std::string error;
    EXPECT_FALSE(Read_File_Bytes(folder, 1 << 20, error));
    EXPECT_EQ(error, "ファイルではなくフォルダーです");
    EXPECT_FALSE(Write_File_Atomic(folder, "x", error));
    EXPECT_EQ(error, "ファイルではなくフォルダーです");
    EXPECT_TRUE(fs::is_directory(folder));

    // A named pipe is refused at once, without waiting for a writer.
    const std::string fifo = dir.file("pipe.tvf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] {
        std::string e;
        auto bytes = Read_File_Bytes(fifo, 1 << 20, e);
        return std::make_pair(bytes.has_value(), e);
    });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "opening a named pipe waits for a writer";
        const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);  // lets the reader go
        if (w >= 0) ::close(w);
    }
    const auto [got, reason] = read.get();
    EXPECT_FALSE(got);
    EXPECT_EQ(reason, "通常のファイルではありません");
    EXPECT_FALSE(Write_File_Atomic(fifo, "x", error));
    EXPECT_EQ(error, "通常のファイルではありません");
    EXPECT_TRUE(fs::is_fifo(fifo));

    // The size limit holds for a file that is there.
    const std::string big = dir.file("big.tvf");
    Temp_Dir::write(big, std::string(100, 'x'));
    EXPECT_FALSE(Read_File_Bytes(big, 99, error));
    EXPECT_EQ(error, "ファイルが大きすぎます");
    auto bytes = Read_File_Bytes(big, 100, error);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::string(100, 'x'));
}

TEST(File_Access, SystemReasonsAreJapanese) {
    Temp_Dir dir;
    std::string error;
    struct Case {
        std::string path;
        const char* reason;
    };
    fs::create_symlink("loop_b", dir.file("loop_a"));
    fs::create_symlink("loop_a", dir.file("loop_b"));
    Temp_Dir::write(dir.file("plain"), "x");
    const Case cases[] = {
        {dir.file("missing.tvf"), "ファイルまたはフォルダーが見つかりません"},
        {dir.file("no/such/folder.tvf"), "ファイルまたはフォルダーが見つかりません"},
        {dir.file("loop_a"), "シンボリックリンクが多すぎるか、循環しています"},
        {dir.file("plain/below.tvf"), "パスの途中にフォルダーでないものがあります"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Read_File_Bytes(c.path, 1 << 20, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
        if (c.path.find("missing") != std::string::npos) continue;  // a new file is fine to write
        EXPECT_FALSE(Write_File_Atomic(c.path, "x", error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }

    // The reasons a test cannot bring about here.
    EXPECT_EQ(System_Reason(EACCES), "アクセスが許可されていません");
    EXPECT_EQ(System_Reason(ENOSPC), "ディスクの空き容量が足りません");
    EXPECT_EQ(System_Reason(EROFS), "読み取り専用の場所には書き込めません");
    for (int e : {EPERM, EIO, EDQUOT, ENAMETOOLONG, EBUSY, EMFILE, EEXIST, EXDEV, ENOMEM, 12345}) {
        const std::string r = System_Reason(e);
        EXPECT_FALSE(r.empty());
        // Japanese throughout: no word of the system's English.
        for (char ch : r) EXPECT_FALSE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) << r;
    }
}
