#pragma once
// What a shell command writes to its standard output (empty when it cannot run).

#include <cstdio>
#include <string>

namespace tarvelo::test {

inline std::string Command_Output(const std::string& cmd) {
    std::string out;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    return out;
}

}  // namespace tarvelo::test
