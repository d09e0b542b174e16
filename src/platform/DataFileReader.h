#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace regolith {

// The one rule for reading a file of the game's own (configuration, save slots, shop slots):
// only a file that was read and did not decode is damaged, and a damaged file is moved aside
// before anything new is written in its place. A file that is there but cannot be read (another
// user's, a pipe, a device) is left alone: the caller runs on defaults and must not write over it.
class DataFileReader {
public:
    enum class Outcome {
        read,        // decoded
        missing,     // nothing there: a new file may be written
        unreadable,  // something there that could not be read: leave it, write nothing
        damaged,     // read, but not a valid file; moved to keptAs (if that worked)
    };

    struct Result {
        Outcome outcome = Outcome::missing;
        // Why the file gave nothing; empty when it was read or is missing.
        std::string error;
        // Where a damaged file now is; empty when it could not be moved.
        std::string keptAs;

        bool ok() const { return outcome == Outcome::read; }
        // A new file may replace what is at the path without losing anything.
        bool mayWrite() const {
            return outcome == Outcome::read || outcome == Outcome::missing ||
                   (outcome == Outcome::damaged && !keptAs.empty());
        }
    };

    // Turns the bytes into the record; false (with the reason) when they are not a valid file.
    using Decode = std::function<bool(std::vector<std::uint8_t>& bytes, std::string& error)>;

    // Reads at most maxBytes (no valid file of the kind is larger; a larger regular file counts
    // as damaged), decodes, and moves a damaged file aside. What went wrong goes to the log.
    static Result Read(const std::string& path, std::uint64_t maxBytes, const Decode& decode);

    // Where a damaged file is kept: beside it, with ".bad" added (an older one is replaced).
    static std::string DamagedPath(const std::string& path) { return path + ".bad"; }
};

}  // namespace regolith
