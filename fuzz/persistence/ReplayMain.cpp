// Replays a fuzz target's inputs with any compiler: the seeds it makes and every file of the
// corpus folders given. A hostile input that crashes ends the program, and so fails the test.
// With --write-seeds DIR the seeds are written to DIR instead (to refresh the committed corpus).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzHarness.h"

bool RegolithFuzzReads(const std::uint8_t* data, std::size_t size);
std::vector<regolith::fuzz::Seed> RegolithFuzzSeeds();

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const auto& seed : RegolithFuzzSeeds()) {
        char prefix[32];
        std::snprintf(prefix, sizeof(prefix), "seed-%02d-", index++);
        std::ofstream out(folder / (prefix + seed.name + ".bin"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
            return 1;
        }
    }
    std::printf("%d seeds written to %s\n", index, folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") {
        return WriteSeeds(argv[2]);
    }
    int inputs = 0;
    int failed = 0;
    for (const auto& seed : RegolithFuzzSeeds()) {
        const bool read = RegolithFuzzReads(seed.bytes.data(), seed.bytes.size());
        // The valid seeds must read, or the harness would prove nothing.
        if (!read && seed.name.rfind("valid-", 0) == 0) {
            std::fprintf(stderr, "seed %s did not read\n", seed.name.c_str());
            ++failed;
        } else {
            ++inputs;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path folder(argv[i]);
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const std::vector<std::uint8_t> bytes = ReadFile(entry.path());
            RegolithFuzzReads(bytes.data(), bytes.size());
            ++inputs;
        }
    }
    std::printf("%d passed, %d failed\n", inputs, failed);
    return failed == 0 ? 0 : 1;
}
