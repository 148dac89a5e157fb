/*
 * Finds helper programs in a fixed list of system directories, starts them with posix_spawn, and
 * ends them. Spawn returns the pid that Wait_For polls and Stop signals. Stop relies on Wait_For
 * to give SIGTERM five seconds before it sends SIGKILL, and both reap the child through waitpid.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace tarvelo::test {

// The first directory in this order that holds an executable of that name wins, so /usr/sbin
// shadows /usr/bin.
std::string Installed(const std::string& tool) {
    for (const char* dir : {"/usr/sbin/", "/usr/bin/", "/usr/local/bin/", "/sbin/", "/bin/"})
        if (::access((dir + tool).c_str(), X_OK) == 0) return dir + tool;
    return {};
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log,
            int keep_fd) {
    if (argv.empty()) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The file actions run in the order they are added, so this dup must follow the open of fd 1
    // for standard error to reach the log too.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, 3);
    std::vector<std::string> envs;
    // An inherited entry is dropped when its key, the text before '=', matches a key in env. For
    // example, env {"HOME=/tmp"} drops our HOME, and the given entries are appended after.
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        const std::string key = kv.substr(0, kv.find('='));
        bool replaced = false;
        for (const std::string& mine : env) replaced = replaced || mine.substr(0, mine.find('=')) == key;
        if (!replaced) envs.push_back(kv);
    }
    envs.insert(envs.end(), env.begin(), env.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : envs) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a path, such as one that Installed
    // returns.
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::optional<int> Wait_For(pid_t pid, std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    for (;;) {
        int status = 0;
        // Polls every 10 ms. A child that ended without exiting normally yields -1.
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() > until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (Wait_For(pid, std::chrono::seconds(5))) return;
    ::kill(pid, SIGKILL);
    Wait_For(pid, std::chrono::seconds(5));
}

}  // namespace tarvelo::test
