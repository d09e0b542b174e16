/*
 * Loads packaged files by relative name. The public methods go through PathOf, which refuses an
 * unsuitable name before it asks for the data folder, then joins the two; a failure there fills
 * the error text and no file is read.
 */
#include "platform/Resources.h"

#include "platform/Application.h"
#include "platform/Files.h"

namespace regolith {

namespace {

// Relative, without "." or ".." parts: packaged names never reach outside the data folder.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // The <= lets the loop see the empty part after a trailing slash: "maps/" reaches start 5 with
    // size 5 and is refused, as is "a//b".
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

bool PathOf(const std::string& name, std::string& path, std::string& error) {
    if (!SafeName(name)) {
        error = "bad packaged data name: " + name;
        return false;
    }
    const std::string root = Application::dataPath();
    if (root.empty()) {
        error = "no packaged data folder found";
        return false;
    }
    path = Files::Combine(root, name);
    return true;
}

}  // namespace

bool Resources::LoadBytes(const std::string& name, std::vector<std::uint8_t>& out, std::string& error) {
    std::string path;
    return PathOf(name, path, error) && Files::ReadAllBytes(path, out, error);
}

bool Resources::LoadText(const std::string& name, std::string& out, std::string& error) {
    std::string path;
    return PathOf(name, path, error) && Files::ReadAllText(path, out, error);
}

bool Resources::Exists(const std::string& name) {
    std::string path, error;
    // The reason is dropped: a refused name or a missing data folder also reads as false.
    return PathOf(name, path, error) && Files::Exists(path);
}

}  // namespace regolith
