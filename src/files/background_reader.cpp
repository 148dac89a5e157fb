/*
 * Loads one storey's background drawing (lines and arcs) from a JWC or DXF file. The readers draw
 * bytes from a Byte_Source through Block_Reader and store items in a Drawing, whose finish() sets
 * the counts and shifts every item by the smallest line coordinates. Load_Haikeizu reads into a
 * fresh Haikeizu and replaces the storey's drawing only when the reader succeeds, carrying over
 * the file name and offsets.
 */
#include "files/background_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "base/file_access.h"
#include "files/background_build.h"

namespace tarvelo {

namespace background {

void Drawing::add_line(Byte style, Single x1, Single y1, Single x2, Single y2) {
    // Indexes 0 through Max_Line are filled, and any later line is dropped.
    if (lines_ > Haikeizu::Max_Line) return;
    h_.Haikei_Line_Style(lines_) = style;
    h_.Haikei_Line_X1(lines_) = x1;
    h_.Haikei_Line_Y1(lines_) = y1;
    h_.Haikei_Line_X2(lines_) = x2;
    h_.Haikei_Line_Y2(lines_) = y2;
    ++lines_;
}

void Drawing::add_arc(Byte style, Single x, Single y, Single r, Single start, Single end, Single aspect) {
    if (arcs_ > Haikeizu::Max_Arc) return;
    h_.Haikei_Arc_Style(arcs_) = style;
    h_.Haikei_Arc_X(arcs_) = x;
    h_.Haikei_Arc_Y(arcs_) = y;
    h_.Haikei_Arc_R(arcs_) = r;
    h_.Haikei_Arc_Start(arcs_) = start;
    h_.Haikei_Arc_End(arcs_) = end;
    h_.Haikei_Arc_Aspect(arcs_) = aspect;
    ++arcs_;
}

bool Drawing::finish(std::string& reason) {
    h_.Haikei_Line_Count = static_cast<Integer>(lines_);
    h_.Haikei_Arc_Count = static_cast<Integer>(arcs_);
    bool finite = true;
    for (int k = 0; k < lines_; ++k) {
        // Each coordinate is moved and then tested. The &= goes on moving every item after a
        // failure: a line from x=12 to x=40 with a smallest x of 12 becomes 0 to 28.
        finite &= std::isfinite(h_.Haikei_Line_X1(k) -= min_x_);
        finite &= std::isfinite(h_.Haikei_Line_X2(k) -= min_x_);
        finite &= std::isfinite(h_.Haikei_Line_Y1(k) -= min_y_);
        finite &= std::isfinite(h_.Haikei_Line_Y2(k) -= min_y_);
    }
    // Arcs move by the same amounts; with no line read, the amounts stay at 100000.
    for (int k = 0; k < arcs_; ++k) {
        finite &= std::isfinite(h_.Haikei_Arc_X(k) -= min_x_);
        finite &= std::isfinite(h_.Haikei_Arc_Y(k) -= min_y_);
    }
    // The reason is written only on failure.
    if (!finite) reason = "座標の範囲が広すぎます。";
    return finite;
}

// The smallest block: a few pages.
constexpr std::size_t Min_Block = 4096;

// A 1000-byte source gets a 4096-byte block; one of 1 MB gets the 256 KiB cap.
Block_Reader::Block_Reader(Byte_Source& in)
    : in_(in),
      // One byte more than the source holds, so that the read that finds its
      // end needs no larger block.
      size_(static_cast<std::size_t>(std::clamp<std::uint64_t>(in.size() + 1, Min_Block, Block))),
      buf_(std::make_unique_for_overwrite<char[]>(size_)) {}

bool Block_Reader::fill(std::size_t want) {
    want = std::min(want, Max_Take);
    // Nothing to do when enough bytes are waiting, or once the source has ended.
    if (available() >= want || eof_) return true;
    if (pos_ > 0) {
        // Bytes not yet taken move to the front, so the free space after them is one run.
        std::memmove(buf_.get(), buf_.get() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (size_ < want) {
        // Growth doubles up to Block, but never below want: size 4096 with want 10000 gives 10000.
        // Only blocks smaller than Max_Take can grow.
        const std::size_t grown = std::max(want, std::min(Block, 2 * size_));
        auto bigger = std::make_unique_for_overwrite<char[]>(grown);
        std::memcpy(bigger.get(), buf_.get(), end_);
        buf_ = std::move(bigger);
        size_ = grown;
    }
    // size_ >= want > end_: every read below asks for at least one byte.
    while (!eof_ && available() < want) {
        // Each read fills all the free space, not just the missing bytes, so fewer reads are made.
        const std::ptrdiff_t got = in_.read(buf_.get() + end_, size_ - end_);
        // On a read error the bytes read so far stay in the block.
        if (got < 0) return false;
        // A read of zero bytes marks the end; every later fill returns at once.
        if (got == 0) eof_ = true;
        end_ += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace background

std::ptrdiff_t Memory_Source::read(char* buf, std::size_t n) {
    // At the end k is 0, so the read returns 0, which readers take as the end of the source.
    const std::size_t k = std::min(n, bytes_.size() - at_);
    if (k > 0) std::memcpy(buf, bytes_.data() + at_, k);
    at_ += k;
    return static_cast<std::ptrdiff_t>(k);
}

bool Is_Jwc_Path(std::string_view path) {
    // A path of fewer than four characters cannot end in .JWC.
    if (path.size() < 4) return false;
    std::string_view tail = path.substr(path.size() - 4);
    const char* want = ".JWC";
    for (std::size_t k = 0; k < 4; ++k) {
        char c = tail[k];
        // Only ASCII letters are folded, so ".jwc" and ".Jwc" both match.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != want[k]) return false;
    }
    return true;
}

namespace {

// A file read front to back: only a regular file, opened without waiting.
class File_Source : public Byte_Source {
public:
    explicit File_Source(const std::string& path) : file_(path) {}
    const Read_Only_File& file() const { return file_; }
    std::uint64_t size() const override { return file_.size(); }
    std::ptrdiff_t read(char* buf, std::size_t n) override {
        for (;;) {
            const ssize_t got = ::read(file_.fd(), buf, n);
            // A read interrupted by a signal is retried; any other error is returned as a negative
            // count.
            if (got < 0 && errno == EINTR) continue;
            return got;
        }
    }

private:
    Read_Only_File file_;
};

}  // namespace

Background_Load Load_Haikeizu(Project& p, int fl, std::string path) {
    // An out-of-range storey is refused with no message.
    if (!p.Haikei.in_range(fl)) return Background_Load::Refused;
    Haikeizu& h = p.Haikei(fl);
    const std::string storey = std::to_string(fl + 1);
    const std::string unreadable = storey + "階 背景図ファイルを読み込めませんでした。\n" + path + "\n";

    File_Source file(path);
    switch (file.file().outcome()) {
    case Read_Only_File::Outcome::Not_Opened:
        // A missing file clears the storey's lines, arcs and file name.
        h.Haikei_Line_Count = 0;
        h.Haikei_Arc_Count = 0;
        h.Haikei_File.clear();
        p.Dialog->message(storey + "階 背景図ファイルが見つかりません。", Program_Title);
        return Background_Load::Not_Opened;
    case Read_Only_File::Outcome::Not_Regular:
        // A folder says so, as the other readers say it.
        p.Dialog->message(unreadable + file.file().error() + "。", Program_Title);
        return Background_Load::Refused;
    case Read_Only_File::Outcome::Opened:
        break;
    }

    // Read beside the storey's drawing, which stays as it is when the file
    // turns out to be damaged.
    auto drawing = std::make_unique<Haikeizu>();
    std::string reason;
    // Any path not ending in .JWC is read as DXF.
    const bool ok = Is_Jwc_Path(path) ? Read_Jwc(file, *drawing, reason) : Read_Dxf(file, *drawing, reason);
    if (!ok) {
        p.Dialog->message(unreadable + reason, Program_Title);
        return Background_Load::Refused;
    }
    // The file name and offsets carry over from the old drawing before it is overwritten.
    drawing->Haikei_File = std::move(h.Haikei_File);
    drawing->Haikei_Off_X = h.Haikei_Off_X;
    drawing->Haikei_Off_Y = h.Haikei_Off_Y;
    h = *drawing;
    return Background_Load::Loaded;
}

}  // namespace tarvelo
