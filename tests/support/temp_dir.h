/*
 * Makes a fresh folder under the system temp directory, named from two random numbers, and removes
 * it with all its contents on destruction; copying is deleted so only one object removes it.
 * file() names paths inside it; write and read move raw bytes.
 */
#pragma once
// A folder of its own for a test's files, removed with everything in it.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tarvelo::test {

class Temp_Dir {
public:
    Temp_Dir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("tarvelo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~Temp_Dir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

}  // namespace tarvelo::test
