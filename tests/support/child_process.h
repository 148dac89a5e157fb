#pragma once
// Programs a test starts beside itself (a print scheduler, a display server,
// a window manager, a driver): found where the system installs them, started
// with their output in a log, waited for, and stopped.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tarvelo::test {

// The path of an installed program, or empty when it is not installed.
std::string Installed(const std::string& tool);

// Starts argv[0] with our environment and the "KEY=value" entries of `env`
// (which replace ours of the same key), its standard input from /dev/null
// and its output, both streams, to the end of `log`. `keep_fd`, when given,
// stays open in the child as fd 3. -1 when it cannot be started.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log,
            int keep_fd = -1);

// Waits up to the time for the child to end: its exit status then (-1 when
// a signal ended it), nothing while it still runs.
std::optional<int> Wait_For(pid_t pid, std::chrono::milliseconds within);

// Asks the child to end, and kills it when it has not within five seconds.
void Stop(pid_t pid);

}  // namespace tarvelo::test
