// Fuzzes the DXF background reader: any bytes are read or refused with a
// reason, never give a count beyond the tables or a number that is not
// finite, and read the same in one piece and a few bytes at a time.

#include <cstdint>
#include <string_view>

#include "drawing_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::Run(
        bytes, [](std::string_view b, tarvelo::Haikeizu& h, std::string& r) { return tarvelo::Read_Dxf(b, h, r); },
        [](tarvelo::Byte_Source& s, tarvelo::Haikeizu& h, std::string& r) { return tarvelo::Read_Dxf(s, h, r); });
    return 0;
}
