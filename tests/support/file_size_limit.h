#pragma once
// Makes writes fail: while a File_Size_Limit lives, no file of the process
// may grow beyond the given size (the write fails with EFBIG instead of
// raising SIGXFSZ). It binds the administrator too, so a save can be made to
// fail halfway on any machine.

#include <sys/resource.h>

#include <csignal>

namespace tarvelo::test {

class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~File_Size_Limit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    File_Size_Limit(const File_Size_Limit&) = delete;
    File_Size_Limit& operator=(const File_Size_Limit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = SIG_DFL;
};

}  // namespace tarvelo::test
