#pragma once
// The project file (*.tvf) as the writer lays it out: one item per line, CP932
// text, CR LF after every line.

#include <string>
#include <vector>

namespace tarvelo {

struct Project;

// The lines of the project file in UTF-8, in the order written.
std::vector<std::string> Project_File_Lines(const Project& p);
// The exact bytes of the file: the lines in CP932, each ended by CR LF.
std::string Project_File_Bytes(const Project& p);

}  // namespace tarvelo
