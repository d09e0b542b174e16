#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace regolith {

namespace {

std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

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

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Files::DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files::ReadAllBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error,
                         std::uint64_t maxBytes) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Why("cannot open", path);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? path + " is a folder" : Why("cannot read", path);
        ::close(fd);
        return false;
    }
    if (std::uint64_t(st.st_size) > maxBytes) {
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return false;
    }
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
            return false;
        }
        if (n == 0) {
            break;
        }
        // The file may grow while read; the bound still holds.
        if (out.size() + std::size_t(n) > maxBytes) {
            error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            out.clear();
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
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
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Why("cannot create a temporary file for", path);
        return false;
    }
    auto fail = [&](const std::string& what) {
        error = Why(what, path);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteFully(fd, data.data(), data.size())) {
        return fail("cannot write");
    }
    if (::fsync(fd) != 0) {
        return fail("cannot flush");
    }
    if (::close(fd) != 0) {
        error = Why("cannot close", path);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Why("cannot replace", path);
        ::unlink(temp.c_str());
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
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (part.empty() || DirectoryExists(part)) {
            continue;
        }
        if (::mkdir(part.c_str(), mode_t(mode)) != 0) {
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

bool Files::Delete(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) != 0) {
        error = Why("cannot delete", path);
        return false;
    }
    return true;
}

std::string Files::Combine(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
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
