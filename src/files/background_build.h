#pragma once
// What the DXF and JWC readers share: the drawing as it grows, with its caps
// and the smallest line coordinates, and the blocks of bytes they read.

#include <cstddef>
#include <memory>
#include <string>

#include "files/background_reader.h"

namespace tarvelo::background {

// Lines and arcs kept in order up to the caps; further ones are dropped.
// The smallest line coordinates start at 100000 and are lowered by every
// line coordinate read, kept or not; arcs never move them.
class Drawing {
public:
    explicit Drawing(Haikeizu& h) : h_(h) {}

    void see_x(Single x) {
        if (x < min_x_) min_x_ = x;
    }
    void see_y(Single y) {
        if (y < min_y_) min_y_ = y;
    }
    void add_line(Byte style, Single x1, Single y1, Single x2, Single y2);
    void add_arc(Byte style, Single x, Single y, Single r, Single start, Single end, Single aspect);
    // Sets the counts and moves every kept item by the smallest line
    // coordinates. False with a reason when a moved coordinate leaves the
    // range of a Single (finite values far apart on both sides of 0).
    bool finish(std::string& reason);

private:
    Haikeizu& h_;
    Single min_x_ = 100000.0f, min_y_ = 100000.0f;
    int lines_ = 0, arcs_ = 0;
};

// Bytes of a source taken in blocks. The block holds at least Max_Take
// bytes, so any request up to that size is given as one piece. A small
// source gets a block no larger than itself, grown only when a request needs
// more (a source that grew after it told its size): reading many small files
// one after another costs no large allocation each.
class Block_Reader {
public:
    static constexpr std::size_t Block = 256 * 1024;
    static constexpr std::size_t Max_Take = 80 * 1024;

    explicit Block_Reader(Byte_Source& in);

    // The bytes not yet taken, at least want of them when the source still
    // has them (want <= Max_Take); fewer only at the end of the source.
    // False on a read error.
    bool fill(std::size_t want);
    const char* data() const { return buf_.get() + pos_; }
    std::size_t available() const { return end_ - pos_; }
    void take(std::size_t n) { pos_ += n; }
    bool at_end() const { return eof_ && pos_ == end_; }
    bool source_ended() const { return eof_; }

private:
    Byte_Source& in_;
    std::size_t size_;  // of the block
    std::unique_ptr<char[]> buf_;
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false;
};

}  // namespace tarvelo::background
