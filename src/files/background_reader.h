#pragma once
// The background drawing of a storey: a DXF text file or a JWC binary file
// read into the storey's tables of lines and arcs, in millimetres, each with
// its line style 0..4, and moved so that the smallest line coordinates are 0.
//
// The readers are functions from bytes to a drawing. They take their bytes
// from a Byte_Source front to back in blocks, so a file of any size is read
// in bounded memory; the caps on lines and arcs apply while reading.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/project.h"

namespace tarvelo {

// Bytes read front to back.
class Byte_Source {
public:
    virtual ~Byte_Source() = default;
    // The number of bytes the source holds.
    virtual std::uint64_t size() const = 0;
    // Up to n bytes into buf: the count read, 0 at the end, -1 on an error.
    virtual std::ptrdiff_t read(char* buf, std::size_t n) = 0;
};

// Bytes in memory.
class Memory_Source : public Byte_Source {
public:
    explicit Memory_Source(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::ptrdiff_t read(char* buf, std::size_t n) override;

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The longest line a DXF file may hold; a longer one marks a damaged file.
inline constexpr std::size_t Max_Dxf_Line_Bytes = 64 * 1024;

// The lines and arcs of a drawing file into out (counts and tables; the
// path and offsets are left alone). False with a reason when the file is
// damaged; out then holds nothing the caller should keep.
bool Read_Dxf(Byte_Source& in, Haikeizu& out, std::string& reason);
bool Read_Jwc(Byte_Source& in, Haikeizu& out, std::string& reason);
bool Read_Dxf(std::string_view bytes, Haikeizu& out, std::string& reason);
bool Read_Jwc(std::string_view bytes, Haikeizu& out, std::string& reason);

// A path whose last four characters are ".JWC" in any case names a JWC file;
// every other path a DXF file.
bool Is_Jwc_Path(std::string_view path);

// The line style of a DXF line-type name (group 6) and of a JWC line type.
Byte Dxf_Line_Style(std::string_view name);
Byte Jwc_Line_Style(int type);

enum class Background_Load {
    Loaded,      // the storey's lines and arcs are the file's
    Not_Opened,  // the file could not be opened: the storey is emptied, its path cleared
    Refused,     // not a regular file, or damaged: the storey keeps its drawing and path
};

// Reads the file at path into storey fl's lines and arcs. A file that cannot
// be opened, is not a regular file or is damaged is reported in a message.
// The path and offsets are the caller's, except that a file that cannot be
// opened clears the path.
Background_Load Load_Haikeizu(Project& p, int fl, std::string path);

// The filter of the background dialog: both cases of each extension.
inline const char* const Haikeizu_Filter =
    "ALLﾌｧｲﾙ(*.DXF;*.JWC)|*.DXF;*.dxf;*.JWC;*.jwc|DXFﾌｧｲﾙ(*.DXF)|*.DXF;*.dxf|JWCﾌｧｲﾙ(*.JWC)|*.JWC;*.jwc";

}  // namespace tarvelo
