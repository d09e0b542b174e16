#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace regolith {

// Whole-file access. Failures come back as false with an error text; nothing throws.
class Files {
public:
    static constexpr std::uint64_t kDefaultMaxRead = 1ull << 30;

    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // A file larger than maxBytes is refused rather than read.
    static bool ReadAllBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error,
                             std::uint64_t maxBytes = kDefaultMaxRead);
    static bool ReadAllText(const std::string& path, std::string& out, std::string& error,
                            std::uint64_t maxBytes = kDefaultMaxRead);
    // Writes to a temporary file in the target's folder, flushes it to disk, renames it over the
    // target and syncs the folder: the target holds either its old or its new content, never half.
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data,
                              std::string& error);
    static bool WriteAllText(const std::string& path, std::string_view text, std::string& error);
    // Creates the folder and any missing parents (new folders get `mode`).
    static bool CreateDirectory(const std::string& path, std::string& error, unsigned mode = 0700);
    static bool Delete(const std::string& path, std::string& error);
    // Joins with one separator.
    static std::string Combine(std::string_view folder, std::string_view name);
};

}  // namespace regolith
