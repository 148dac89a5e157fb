#pragma once
// Project files of any version, laid out by hand for the reader's tests: a
// small two-storey house whose every part shows whether it was read.

#include <string>
#include <vector>

namespace tarvelo::test {

struct Fixture_Layout {
    std::string ver;           // the text after "Ver. = "
    bool office = true;        // office and designer lines
    int N = 50;                // last grid line written
    bool background = true;    // background block
    bool rest = true;          // floor list, rooms, weights, wind rows
};

std::vector<std::string> Fixture_Lines(const Fixture_Layout& f);
// The lines as file bytes: CP932, CR LF after every line.
std::string Fixture_Bytes(const std::vector<std::string>& lines);

}  // namespace tarvelo::test
