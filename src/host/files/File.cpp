/*
 * Turns path text into locations confined to a root folder. A path is first folded as plain text
 * by normalise, then compared with the root after links are followed; the resulting File stores
 * the root and the folded relative path. Since the disk can change later, the queries and
 * checkedNativePath follow the links afresh through realLocation. The default root is shared by
 * all threads and guarded by sRootMutex.
 */
#include "host/files/File.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "host/files/FileErrors.h"

namespace fs = std::filesystem;

namespace host {

namespace {

std::mutex sRootMutex;  // sound decoding resolves URLs on worker threads
std::optional<fs::path> sRoot;

fs::path programFolder() {
    std::error_code ec;
    // Linux's link to the running executable; the current folder stands in when it cannot be read.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path canonicalFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path canonical = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(canonical, ec))
        throw file_errors::error(folder.string(), "is not a folder");
    return canonical;
}

bool isInside(const fs::path& root, const fs::path& path) {
    // Compares whole path components, so /app does not contain /application, as a plain string
    // prefix would claim. Both paths must be canonical, and the root counts as inside itself.
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

// Joins `path` onto `base` (both '/'-separated), folding "." and ".." steps; refuses a step above the
// application folder even when a later step would come back into it.
std::string normalise(const std::string& base, std::string_view path) {
    if (path.empty()) throw file_errors::error(path, file_errors::kEmptyPath);
    if (path.find('\0') != std::string_view::npos) throw file_errors::error(path, file_errors::kNulByte);
    if (path.find('\\') != std::string_view::npos) throw file_errors::error(path, file_errors::kBackslash);
    if (path.front() == '/') throw file_errors::error(path, file_errors::kAbsolutePath);

    std::vector<std::string_view> steps;
    auto split = [&steps, path](std::string_view text) {
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = std::min(text.find('/', start), text.size());
            std::string_view step = text.substr(start, end - start);
            if (step == "..") {
                if (steps.empty()) throw file_errors::error(path, file_errors::kEscapes);
                steps.pop_back();
            } else if (!step.empty() && step != ".") {
                steps.push_back(step);
            }
            start = end + 1;
        }
    };
    // The base goes first so that ".." in `path` can take steps off it: "a/b" with "../c/./d"
    // gives "a/c/d". Empty steps are dropped, and doubled or trailing slashes with them.
    split(base);
    split(path);

    std::string joined;
    for (std::string_view step : steps) {
        if (!joined.empty()) joined += '/';
        joined += step;
    }
    return joined;
}

// The file's real location if it exists and stays inside the root once every link is followed.
std::optional<fs::path> realLocation(const fs::path& root, const fs::path& native, bool& escapes) {
    std::error_code ec;
    fs::path real = fs::canonical(native, ec);
    // Stays false when the path cannot be resolved, so callers can tell that case from a link
    // leading out.
    escapes = !ec && !isInside(root, real);
    if (ec || escapes) return std::nullopt;
    return real;
}

}  // namespace

File::File(fs::path root, std::string relative) : mRoot(std::move(root)), mRelative(std::move(relative)) {}

File File::applicationDirectory() {
    std::lock_guard lock(sRootMutex);
    if (!sRoot) sRoot = canonicalFolder(programFolder());
    // The File gets its own copy of the root, so a later setApplicationDirectory does not move it.
    return File(*sRoot, "");
}

void File::setApplicationDirectory(const fs::path& folder) {
    // Done before the lock and the assignment: a folder that is refused leaves the earlier root in
    // place.
    fs::path canonical = canonicalFolder(folder);
    std::lock_guard lock(sRootMutex);
    sRoot = std::move(canonical);
}

File File::folder(const fs::path& folder) { return File(canonicalFolder(folder), ""); }

std::string File::normalisePath(std::string_view path) {
    return normalise("", path);
}

File File::resolvePath(std::string_view path) const {
    File file(mRoot, normalise(mRelative, path));
    // Links are followed as far as the path exists; the part that does not exist yet cannot lead
    // anywhere, and opening re-checks in case the tree changed since.
    std::error_code ec;
    fs::path reached = fs::weakly_canonical(file.nativePath(), ec);
    if (ec) throw file_errors::error(path, ec.message());
    if (!isInside(mRoot, reached)) throw file_errors::error(path, file_errors::kLinkEscapes);
    // The result keeps the folded path with its links unfollowed; `reached` serves only the check.
    return file;
}

File File::resolveUrl(std::string_view url) {
    constexpr std::string_view kSiblingAssets = "../assets/";
    // Drops just the "../", so "../assets/a.png" becomes "assets/a.png". Any other URL starting
    // with "../" is left alone and refused by normalise.
    if (url.starts_with(kSiblingAssets)) url.remove_prefix(3);
    return applicationDirectory().resolvePath(url);
}

bool File::exists() const {
    bool escapes = false;
    return realLocation(mRoot, nativePath(), escapes).has_value();
}

bool File::isDirectory() const {
    bool escapes = false;
    std::optional<fs::path> real = realLocation(mRoot, nativePath(), escapes);
    std::error_code ec;
    return real && fs::is_directory(*real, ec);
}

// Joining an empty path would add a trailing slash to the root.
fs::path File::nativePath() const { return mRelative.empty() ? mRoot : mRoot / mRelative; }

fs::path File::checkedNativePath() const {
    bool escapes = false;
    std::optional<fs::path> real = realLocation(mRoot, nativePath(), escapes);
    if (!real) throw file_errors::error(mRelative, escapes ? file_errors::kLinkEscapes : file_errors::kNotFound);
    return *real;
}

}  // namespace host
