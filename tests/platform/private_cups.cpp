/*
 * Starts a private CUPS scheduler for a test, and points the print-system library and print-system
 * tools at it. The constructor lays out a temporary server tree and writes both config files. It
 * then launches cupsd in the foreground and polls its Unix socket until it answers. Only after
 * that does it redirect CUPS_SERVER and cupsSetServer, which the destructor restores. Every later
 * method talks to that same socket: run() shells out to CUPS tools, and jobs() and remove_queues()
 * use the library. Any start failure is kept in failure_, which makes run() refuse to execute
 * anything.
 */
#include "platform/private_cups.h"

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/child_process.h"

namespace tarvelo::test {

namespace {

// True only when something accepts a stream connection on the socket path, which is how the
// constructor tells that cupsd is listening.
bool Answers(const std::string& socket_path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The address was zero-initialised and at most size-1 bytes are copied, so the path stays
    // NUL-terminated even when it is too long.
    std::strncpy(a.sun_path, socket_path.c_str(), sizeof a.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

Private_Cups::Private_Cups() {
    const std::string cupsd = Installed("cupsd");
    // An empty path from Installed is taken to mean that the tool is absent; lpadmin is needed
    // because every queue is made through it.
    if (cupsd.empty() || Installed("lpadmin").empty()) {
        failure_ = "the print scheduler (cupsd, lpadmin) is not installed";
        return;
    }
    socket_ = dir_.file("cups.sock");
    for (const char* sub : {"root", "spool", "spool/tmp", "cache", "state", "log"})
        std::filesystem::create_directories(dir_.file(sub));
    // cupsd.conf listens only on the socket in the temporary folder, and PreserveJobFiles keeps
    // each job's document in the spool for jobs().
    std::ofstream(dir_.file("root/cupsd.conf")) << "Listen " << socket_ << "\n"
                                                << "LogLevel warn\nBrowsing No\nWebInterface No\n"
                                                << "DefaultAuthType None\nPreserveJobFiles Yes\n"
                                                << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                << "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                << "  </Limit>\n</Policy>\n";
    std::ofstream(dir_.file("root/cups-files.conf"))
        << "ServerRoot " << dir_.file("root") << "\nRequestRoot " << dir_.file("spool") << "\nTempDir "
        << dir_.file("spool/tmp") << "\nCacheDir " << dir_.file("cache") << "\nStateDir " << dir_.file("state")
        << "\nErrorLog " << dir_.file("log/error_log") << "\nAccessLog " << dir_.file("log/access_log")
        << "\nPageLog " << dir_.file("log/page_log") << "\nPrintcap " << dir_.file("printcap")
        << "\nFileDevice Yes\nSystemGroup root\n";

    const std::string conf = dir_.file("root/cupsd.conf"), files = dir_.file("root/cups-files.conf");
    const std::string out = dir_.file("log/cupsd.out");
    // The -f flag keeps cupsd in the foreground so its pid stays the one to stop; -c and -s name
    // the two files just written.
    pid_ = Spawn({cupsd, "-f", "-c", conf, "-s", files}, {}, out);
    if (pid_ < 0) {
        failure_ = "cupsd could not be started";
        return;
    }
    // Polls every 10 ms for up to ten seconds, giving up early when Wait_For with no wait reports
    // true.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Answers(socket_)) {
        if (Wait_For(pid_, std::chrono::milliseconds(0)) || std::chrono::steady_clock::now() > until) {
            Stop(pid_);
            pid_ = -1;
            // The message joins cupsd's own output with its error log.
            failure_ = "cupsd did not start: " + Temp_Dir::read(out) + Temp_Dir::read(dir_.file("log/error_log"));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // The old value is saved before overwriting, so the destructor can put it back or unset it.
    if (const char* old = std::getenv("CUPS_SERVER")) {
        had_server_ = true;
        old_server_ = old;
    }
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // The environment variable reaches the tools that run() starts, while cupsSetServer covers
    // this process's library calls.
    cupsSetServer(socket_.c_str());
}

Private_Cups::~Private_Cups() {
    // Only a scheduler that actually started changed the server settings, so nothing is restored
    // otherwise.
    if (pid_ > 0) {
        Stop(pid_);
        if (had_server_)
            ::setenv("CUPS_SERVER", old_server_.c_str(), 1);
        else
            ::unsetenv("CUPS_SERVER");
        // Back to the server this process would use without the test.
        cupsSetServer(nullptr);
    }
}

bool Private_Cups::run(const std::string& tool_and_arguments) const {
    if (!failure_.empty()) return false;
    // The coreutils timeout caps each tool at ten seconds. Output is discarded, and only exit
    // status 0 counts as success.
    const std::string command = "timeout 10 " + tool_and_arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool Private_Cups::add_queue(const std::string& name) const {
    // -E enables the queue and makes it accept jobs.
    return run("lpadmin -p '" + name + "' -E -v file:///dev/null");
}

bool Private_Cups::add_queue(const std::string& name, const std::string& ppd) const {
    // The PPD text is written as name.ppd in the temporary folder and passed with -P.
    const std::string file = dir_.file(name + ".ppd");
    std::ofstream(file) << ppd;
    return run("lpadmin -p '" + name + "' -E -v file:///dev/null -P '" + file + "'");
}

void Private_Cups::remove_queues() const {
    cups_dest_t* dests = nullptr;
    // Lists the queues on the private server; with none, n is 0 and nothing runs.
    const int n = cupsGetDests(&dests);
    for (int i = 0; i < n; ++i) run(std::string("lpadmin -x '") + dests[i].name + "'");
    cupsFreeDests(n, dests);
}

std::vector<Private_Cups::Job> Private_Cups::jobs(const std::string& queue) const {
    std::vector<Job> list;
    cups_job_t* found = nullptr;
    // A myjobs value of 0 together with CUPS_WHICHJOBS_ALL takes every user's jobs, finished ones
    // included.
    const int n = cupsGetJobs(&found, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < n; ++i) {
        char name[32];
        // Builds the spool name of the job's first document. For example, id 42 gives
        // spool/d00042-001.
        std::snprintf(name, sizeof name, "spool/d%05d-001", found[i].id);
        list.push_back({found[i].id, static_cast<int>(found[i].state), dir_.file(name)});
    }
    cupsFreeJobs(n, found);
    return list;
}

}  // namespace tarvelo::test
