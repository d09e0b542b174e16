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

    // Why a read gave no bytes. `missing` is the only case in which writing a new file in its
    // place loses nothing; every other failure leaves something there that is not ours to drop.
    enum class ReadStatus {
        ok,
        missing,     // no such file
        unreadable,  // there, but cannot be opened or read (permissions, I/O)
        notAFile,    // a folder, pipe, device or socket: refused without reading
        tooLarge,    // a regular file longer than the reader allows
    };

    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // Regular files only, opened without blocking (a pipe in a file's place cannot stall the
    // reader), and never more than maxBytes read whatever the file claims or grows to.
    static ReadStatus ReadFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error,
                               std::uint64_t maxBytes = kDefaultMaxRead);
    // ReadFile that only tells success.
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
    // A folder of the data folder's own: a link in its place is replaced by a real folder, as a
    // write replaces a link by its file, so nothing is ever written through it.
    static bool CreateOwnDirectory(const std::string& path, std::string& error, unsigned mode = 0700);
    static bool Delete(const std::string& path, std::string& error);
    // Renames within one file system, replacing `to`.
    static bool Move(const std::string& from, const std::string& to, std::string& error);
    // The temporary files of WriteAllBytes are "<target>.tmp-" and six characters, locked by their
    // writer until renamed. Removes the ones in `folder` that no writer holds (a crash or a kill
    // left them), whatever their age. Returns the names removed.
    static std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder);
    static bool IsTemporaryFileName(std::string_view name);
    // Joins with one separator.
    static std::string Combine(std::string_view folder, std::string_view name);
};

}  // namespace regolith
