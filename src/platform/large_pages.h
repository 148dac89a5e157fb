#pragma once
// Memory for a block as large as a whole picture, asked of the system in
// large pages where it offers them. A fresh block is handed over page by page
// as it is first written; a picture of 8 MB in 4 KB pages is two thousand
// such steps, which on a virtual machine can take longer than drawing the
// picture. In 2 MB pages it is four.

#include <cstddef>
#include <new>

namespace tarvelo {

// size bytes (or more), aligned for any type; Free_Large gives them back.
void* Allocate_Large(std::size_t size);
void Free_Large(void* p) noexcept;

// The same as an allocator, for a std::vector of pixels.
template <typename T>
struct Large_Page_Allocator {
    using value_type = T;
    Large_Page_Allocator() = default;
    template <typename U>
    Large_Page_Allocator(const Large_Page_Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(Allocate_Large(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { Free_Large(p); }
    template <typename U>
    bool operator==(const Large_Page_Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace tarvelo
