#pragma once
// A folder that captures are written into, opened once when the run starts; its descriptor is held for
// the whole run. Each capture's path is walked from that descriptor one folder at a time, and no step
// follows a link: a folder on the path that is swapped for a link while the run goes on cannot carry the
// picture out of the tree. (Checking the path before writing could not prevent that: the tree may change
// between the check and the write.)
//
// At the capture's own name only a regular file is ever replaced (a link would lead out of the folder, a
// FIFO or a device would block the run for ever); the picture goes to a new file beside it that is
// renamed into place once whole, so a reader never sees half a picture.
//
// One rule for links, then: none on a capture's path, wherever it leads, and none at its name. The same
// walk applies it when a script's captures are admitted at the start of a run (admit) and at each write,
// so a capture the start accepted is refused later only if the tree changed meanwhile.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace host {

class CaptureFolder {
public:
    static constexpr std::string_view NOT_OVER_A_LINK =
        "the capture is not written over a link or a special file";
    static constexpr std::string_view NOT_THROUGH_A_LINK =
        "the capture is not written through a link or a special file on its path";

    // Opens `folder` (empty: the current folder); links in it are followed, as it is the user's own path.
    // PlatformError "<folder>: the capture folder cannot be opened" when it is not an existing folder.
    explicit CaptureFolder(const std::filesystem::path& folder);
    ~CaptureFolder();
    CaptureFolder(CaptureFolder&& other) noexcept;
    CaptureFolder& operator=(CaptureFolder&& other) noexcept;
    CaptureFolder(const CaptureFolder&) = delete;
    CaptureFolder& operator=(const CaptureFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

    // A capture named `path` (as a script gives it) checked before the run: the relative path write()
    // takes. PlatformError for what File::normalisePath refuses, and for a link, a special file or
    // anything but a folder on the part of the path that exists now, as write() would refuse them.
    std::string admit(std::string_view path) const;

    // Writes `bytes` at `relative`, a '/'-separated path below the folder without "." or ".." steps (as
    // admit gives them). PlatformError "<folder>/<relative>: <reason>" when a step of the
    // path is a link or not a folder (NOT_THROUGH_A_LINK), the name holds a link or a special file
    // (NOT_OVER_A_LINK), or the file cannot be written.
    void write(std::span<const std::uint8_t> bytes, std::string_view relative) const;

private:
    std::filesystem::path mPath;
    int mDescriptor = -1;
};

}  // namespace host
