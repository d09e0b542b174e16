/*
 * Reads a data file and sorts the result into read, missing, unreadable or damaged, which tells
 * the caller whether it may write there. Read fetches the bytes through Files and hands them to
 * the caller's decode. A file that is too large or does not decode goes through KeepAside, which
 * renames it; the other failures change nothing on disk.
 */
#include "platform/DataFileReader.h"

#include "platform/Debug.h"
#include "platform/Files.h"

namespace regolith {

namespace {

// keptAs is set only after a successful move, and it is what lets mayWrite() return true for a
// damaged file.
DataFileReader::Result KeepAside(const std::string& path, std::string why) {
    DataFileReader::Result result;
    result.outcome = DataFileReader::Outcome::damaged;
    result.error = std::move(why);
    const std::string aside = DataFileReader::DamagedPath(path);
    std::string moveError;
    if (Files::Move(path, aside, moveError)) {
        result.keptAs = aside;
        Debug::LogError(path + " is damaged (" + result.error + "); it is kept as " + aside);
    } else {
        // Writing over it now would lose it: the caller treats it as unreadable.
        Debug::LogError(path + " is damaged (" + result.error + ") and cannot be kept aside (" + moveError +
                        "); it is left as it is");
    }
    return result;
}

}  // namespace

DataFileReader::Result DataFileReader::Read(const std::string& path, std::uint64_t maxBytes,
                                            const Decode& decode) {
    Result result;
    std::vector<std::uint8_t> bytes;
    std::string error;
    switch (Files::ReadFile(path, bytes, error, maxBytes)) {
        case Files::ReadStatus::ok:
            break;
        // Neither logged nor given an error text: a missing file leaves mayWrite() true.
        case Files::ReadStatus::missing:
            result.outcome = Outcome::missing;
            return result;
        case Files::ReadStatus::tooLarge:
            // A regular file of that length is no file of ours, but it may be the player's own.
            return KeepAside(path, error);
        case Files::ReadStatus::unreadable:
        case Files::ReadStatus::notAFile:
            result.outcome = Outcome::unreadable;
            result.error = error;
            Debug::LogError("Cannot read " + path + " (" + error + "); it is left as it is");
            return result;
    }
    if (!decode(bytes, error)) {
        // The fallback text covers a decode that returns false without giving a reason.
        return KeepAside(path, error.empty() ? std::string("not a valid file") : error);
    }
    result.outcome = Outcome::read;
    return result;
}

}  // namespace regolith
