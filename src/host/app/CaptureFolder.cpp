#include "host/app/CaptureFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "host/core/Error.h"
#include "host/core/ScopeGuard.h"
#include "host/files/File.h"

namespace host {

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor() {
        if (mFd >= 0) ::close(mFd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(mFd, other.mFd);
        return *this;
    }
    int get() const { return mFd; }

private:
    int mFd;
};

constexpr std::string_view kCannotWrite = "the capture cannot be written";

PlatformError refusal(const std::string& file, std::string_view reason) {
    return PlatformError(file + ": " + std::string(reason));
}

// Where a capture's path leads: the folder holding its last step, and that step's name.
struct Place {
    Descriptor opened;  // the folder, when it is not the capture folder itself
    int folder;         // the folder's descriptor; -1 when a folder on the path does not exist
    std::string name;
};

// The one walk of a capture's path, at the start of a run and at each write: down `relative` from `root`
// one folder at a time, each opened from the one before without following a link. `file` names the
// capture in errors.
Place walk(int root, std::string_view relative, const std::string& file) {
    Place place{Descriptor(-1), root, {}};
    std::string_view rest = relative;
    for (std::size_t slash; (slash = rest.find('/')) != std::string_view::npos;
         rest.remove_prefix(slash + 1)) {
        const std::string step(rest.substr(0, slash));
        if (step.empty() || step == "." || step == "..") throw refusal(file, kCannotWrite);
        Descriptor next(
            ::openat(place.folder, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            if (errno == ELOOP || errno == ENOTDIR) throw refusal(file, CaptureFolder::NOT_THROUGH_A_LINK);
            if (errno != ENOENT) throw refusal(file, kCannotWrite);
            return {Descriptor(-1), -1, {}};
        }
        place.opened = std::move(next);
        place.folder = place.opened.get();
    }
    place.name = rest;
    if (place.name.empty() || place.name == "." || place.name == "..") throw refusal(file, kCannotWrite);
    struct stat existing {};
    if (::fstatat(place.folder, place.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(existing.st_mode))
        throw refusal(file, CaptureFolder::NOT_OVER_A_LINK);
    return place;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

CaptureFolder::CaptureFolder(const std::filesystem::path& folder)
    : mPath(folder),
      mDescriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (mDescriptor < 0) throw PlatformError(folder.string() + ": the capture folder cannot be opened");
}

CaptureFolder::~CaptureFolder() {
    if (mDescriptor >= 0) ::close(mDescriptor);
}

CaptureFolder::CaptureFolder(CaptureFolder&& other) noexcept
    : mPath(std::move(other.mPath)), mDescriptor(std::exchange(other.mDescriptor, -1)) {}

CaptureFolder& CaptureFolder::operator=(CaptureFolder&& other) noexcept {
    std::swap(mPath, other.mPath);
    std::swap(mDescriptor, other.mDescriptor);
    return *this;
}

std::string CaptureFolder::admit(std::string_view path) const {
    std::string relative = File::normalisePath(path);
    // What does not exist yet cannot be a link now; the write walks again.
    walk(mDescriptor, relative, (mPath / relative).string());
    return relative;
}

void CaptureFolder::write(std::span<const std::uint8_t> bytes, std::string_view relative) const {
    const std::string file = (mPath / relative).string();
    const Place place = walk(mDescriptor, relative, file);
    if (place.folder < 0) throw refusal(file, kCannotWrite);
    const int at = place.folder;
    const std::string& name = place.name;

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".part";
        fd = ::openat(at, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw refusal(file, kCannotWrite);
    ScopeGuard removeTemp([&] { ::unlinkat(at, temp.c_str(), 0); });
    const bool written = writeAll(fd, bytes);
    if (::close(fd) != 0 || !written || ::renameat(at, temp.c_str(), at, name.c_str()) != 0)
        throw refusal(file, kCannotWrite);
    removeTemp.dismiss();
}

}  // namespace host
