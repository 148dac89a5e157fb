// Writes the sample house of tests/examples/sample_house.h, as the program
// saves it, to the file given: examples/sample_house.tvf is written with
//   build/release/tests/write_sample_house examples/sample_house.tvf
// A tool beside the tests, not a test: it changes the source tree.

#include <cstdio>
#include <string>

#include "base/file_access.h"
#include "examples/sample_house.h"
#include "files/project_file_write.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const auto p = tarvelo::test::Build_Sample_House();
    std::string error;
    if (!tarvelo::Write_File_Atomic(argv[1], tarvelo::Project_File_Bytes(*p), error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
