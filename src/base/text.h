#pragma once
// Text at the program's edges.
//
// Inside the program text is UTF-8. Every file and every byte count uses
// Windows code page 932: ①..⑨ and ㎡ are two bytes, half-width katakana one.
// A character the code page cannot hold counts one byte and is written "?".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// UTF-8 to CP932 bytes; characters CP932 cannot hold become "?".
std::string To_Cp932(std::string_view utf8);
// CP932 bytes to UTF-8; a byte sequence that is not CP932 becomes "?".
std::string From_Cp932(std::string_view bytes);

// The characters of a UTF-8 text, each as its own UTF-8 string. A byte that
// does not start a valid sequence is a character of its own.
std::vector<std::string> Utf8_Chars(std::string_view utf8);
// CP932 byte count of one character (1 or 2) and of a whole text.
int Char_Bytes(std::string_view one_char);
int Cp932_Bytes(std::string_view utf8);

// Splits decoded file text into lines: CR LF, LF or CR alone end a line; only
// the line end is stripped. A final line end does not start an empty line.
std::vector<std::string> Split_Lines(std::string_view text);

// Reads a whole CP932 text file into UTF-8 lines; nullopt with a reason when
// the file cannot be read (base/file_access.h says how files are read).
std::optional<std::vector<std::string>> Read_Cp932_Lines(const std::string& path, std::string& error);
// Writes UTF-8 lines as CP932 with CR LF after each line, through
// Write_File_Atomic, so a failure never destroys the previous file. False
// with a reason on failure.
bool Write_Cp932_Lines(const std::string& path, const std::vector<std::string>& lines, std::string& error);

// The n-th comma-separated field of a text, counted from 1; "" when missing.
std::string Get_Csv_Field(std::string_view text, int n);

}  // namespace tarvelo
