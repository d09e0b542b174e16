/*
 * Reads, replaces and tidies whole files through POSIX calls, turning errno into an error text for
 * the caller. The reading methods all end in ReadFile, and both writing methods in WriteAllBytes,
 * which fills a locked temporary file and renames it over the target. RemoveStaleTemporaryFiles
 * depends on that same name pattern and lock to tell leftovers from a write in progress, so the
 * three places must change together. Nothing is kept in memory between calls; processes coordinate
 * only through the file system.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace regolith {

namespace {

// Reads errno, so it has to run before any cleanup call such as close or unlink that could
// overwrite it.
std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened as
// a folder name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// write may accept fewer bytes than offered, so the loop advances by what was taken until nothing
// is left. An interrupted call wrote nothing and is simply repeated.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

// Follows links and accepts anything that is not a folder, pipes and devices included. A failed
// stat, for whatever reason, also counts as not existing.
bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Files::DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Files::ReadStatus Files::ReadFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error,
                                  std::uint64_t maxBytes) {
    out.clear();
    // O_NONBLOCK: a pipe in the file's place must not stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Taken before the message is built, since that work may change errno. ENOENT also covers
        // a missing parent folder.
        const bool missing = errno == ENOENT;
        error = Why("cannot open", path);
        return missing ? ReadStatus::missing : ReadStatus::unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = Why("cannot read", path);
        ::close(fd);
        return ReadStatus::unreadable;
    }
    // Only what fstat saw after the open counts: a name swapped between a check and the open
    // cannot slip a pipe or a device past it.
    if (!S_ISREG(st.st_mode)) {
        error = path + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file");
        ::close(fd);
        return ReadStatus::notAFile;
    }
    // Closes the descriptor and drops what was read, so its result must be returned at once.
    const auto tooLarge = [&] {
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        out.clear();
        return ReadStatus::tooLarge;
    };
    // Refuses before memory is reserved for the reported size.
    if (std::uint64_t(st.st_size) > maxBytes) {
        return tooLarge();
    }
    // The reported size only guides the allocation; the loop below reads to the end of the file.
    out.reserve(std::size_t(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Why("cannot read", path);
            ::close(fd);
            out.clear();
            return ReadStatus::unreadable;
        }
        if (n == 0) {
            break;
        }
        // The file may grow while read; the bound still holds.
        if (out.size() + std::size_t(n) > maxBytes) {
            return tooLarge();
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return ReadStatus::ok;
}

// On failure out is left empty, but an empty file gives the same on success, so only the result
// tells them apart.
bool Files::ReadAllBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error,
                         std::uint64_t maxBytes) {
    return ReadFile(path, out, error, maxBytes) == ReadStatus::ok;
}

bool Files::ReadAllText(const std::string& path, std::string& out, std::string& error,
                        std::uint64_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    if (!ReadAllBytes(path, bytes, error, maxBytes)) {
        out.clear();
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data, std::string& error) {
    const std::string folder = FolderOf(path);
    // Kept beside the target because rename cannot cross file systems. mkstemp overwrites the six
    // X characters in place, so temp then holds the real name; IsTemporaryFileName recognises this
    // pattern.
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Why("cannot create a temporary file for", path);
        return false;
    }
    // Held until the file has its name: a sweep that can take the lock knows its writer is gone.
    ::flock(fd, LOCK_EX);
    // The error text comes first, while errno is intact, and the file is unlinked before close
    // releases the lock.
    auto fail = [&](const std::string& what) {
        error = Why(what, path);
        ::unlink(temp.c_str());
        ::close(fd);
        return false;
    };
    if (!WriteFully(fd, data.data(), data.size())) {
        return fail("cannot write");
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0) {
        return fail("cannot flush");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return fail("cannot replace");
    }
    // The temporary name is gone by now, so fail does not apply. A false from here means the
    // target already has its new content. Closing also releases the lock.
    if (::close(fd) != 0) {
        error = Why("cannot close", path);
        return false;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::WriteAllText(const std::string& path, std::string_view text, std::string& error) {
    return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

bool Files::CreateDirectory(const std::string& path, std::string& error, unsigned mode) {
    if (path.empty()) {
        error = "empty folder name";
        return false;
    }
    // Visits each leading part in turn: "/a/b" tries "/a", then "/a/b". Searching from pos + 1
    // skips the leading slash. Folders that already exist keep their mode.
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (part.empty() || DirectoryExists(part)) {
            continue;
        }
        if (::mkdir(part.c_str(), mode_t(mode)) != 0) {
            // Another process may have made the folder since the check above; that is success,
            // unless something other than a folder took the name.
            if (errno == EEXIST && DirectoryExists(part)) {
                continue;
            }
            error = Why("cannot create folder", part);
            return false;
        }
        // mkdir applies the umask; the folder gets exactly the mode asked for.
        ::chmod(part.c_str(), mode_t(mode));
    }
    return true;
}

bool Files::CreateOwnDirectory(const std::string& path, std::string& error, unsigned mode) {
    struct stat st {};
    // lstat looks at the link itself, and unlink removes it without touching what it points to.
    // Only the last part of the path is checked; links among the parents are followed.
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::unlink(path.c_str()) != 0) {
        error = Why("cannot remove the link", path);
        return false;
    }
    return CreateDirectory(path, error, mode);
}

bool Files::Delete(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) != 0) {
        error = Why("cannot delete", path);
        return false;
    }
    return true;
}

bool Files::Move(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = Why("cannot rename " + from + " to", to);
        return false;
    }
    return true;
}

bool Files::IsTemporaryFileName(std::string_view name) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX
    // At least one character must precede the mark, so the bare 11-character ".tmp-abc123" is
    // refused.
    if (name.size() <= kMark.size() + kRandomPart) {
        return false;
    }
    // For "save.tmp-Ab12Cd", 15 characters long, the mark must start at 15 - 6 - 5 = 4.
    const std::size_t mark = name.size() - kRandomPart - kMark.size();
    if (name.substr(mark, kMark.size()) != kMark) {
        return false;
    }
    for (const char c : name.substr(name.size() - kRandomPart)) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

namespace {

// True when no write holds the temporary file: its writer has finished or died. A link or
// anything but a regular file of that name is no write of ours in progress either.
bool WriterGone(int folder, const char* name) {
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(named.st_mode)) {
        return false;
    }
    if (!S_ISREG(named.st_mode)) {
        return true;
    }
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A file that cannot be opened cannot be tested for a lock, so it is kept.
    if (fd < 0) {
        return false;
    }
    struct stat opened {};
    // The name may have passed to another file between the two calls; comparing inode and device
    // ties the lock test to the file first examined.
    const bool same =
        ::fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
    // Fails at once instead of waiting when a writer holds the lock. flock belongs to the open
    // file, so a write in this same process is noticed too. The close below drops the lock taken
    // here.
    const bool free = same && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace

// A folder that cannot be opened gives an empty list, just as one with nothing to remove.
std::vector<std::string> Files::RemoveStaleTemporaryFiles(const std::string& folder) {
    std::vector<std::string> removed;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return removed;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The name is checked first, so files with other names are never opened or locked.
        if (!IsTemporaryFileName(name) || !WriterGone(::dirfd(dir), entry->d_name)) {
            continue;
        }
        // A link of that name is removed as a link, never followed.
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) {
            removed.emplace_back(name);
        }
    }
    ::closedir(dir);
    return removed;
}

std::string Files::Combine(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    // Leading slashes are dropped so the name stays relative: "/data/" and "/a.txt" give
    // "/data/a.txt". With an empty folder, the early return above keeps them.
    while (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    std::string out(folder);
    if (out.back() != '/') {
        out.push_back('/');
    }
    out.append(name);
    return out;
}

}  // namespace regolith
