#pragma once
// A file or folder inside the application folder.
//
// Every path that reaches the file system comes from data files (texture descriptions, content tables,
// sound URLs), so resolution is the one place where such text is checked: empty paths, absolute paths,
// backslashes, NUL bytes and ".." steps that climb above the application folder are refused, and so is a
// symbolic link that leads out of it. Refusals raise host::PlatformError naming the path and the reason,
// before anything is opened.
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

class File {
public:
    // The application folder. Resolved once, from the running program's folder, unless a driver or a
    // test has set it first.
    static File applicationDirectory();
    // Points the application folder elsewhere (the drivers' asset option, tests). The folder must exist;
    // it is stored canonical, so links above it do not count as leaving the tree.
    static void setApplicationDirectory(const std::filesystem::path& folder);
    // Any existing folder as the root of its own tree, which paths resolved from it may not leave by the
    // same rules (where a script's captures go). Raises host::PlatformError when it is not a folder.
    static File folder(const std::filesystem::path& folder);

    // `path` relative to this file, '/'-separated UTF-8 text. Refuses what is described above; a path
    // ending in '/' names the folder itself.
    File resolvePath(std::string_view path) const;
    // `path` below a folder by the rules above that need no disk (empty, absolute, backslash, NUL byte,
    // climbing out), its "." and ".." steps folded: '/'-separated, "" for the folder itself. Nothing is
    // looked at or followed, for a caller that walks the path itself (a capture's, CaptureFolder).
    static std::string normalisePath(std::string_view path);

    // A URL as sounds and start-up pictures give it: "../assets/X" names the same file as the texture
    // library's "assets/X" (the program's URLs are relative to a folder one level below the application
    // folder); everything else resolves as a path of the application folder.
    static File resolveUrl(std::string_view url);

    // False for missing files and for links that lead out of the application folder.
    bool exists() const;
    bool isDirectory() const;

    // The path below the application folder, '/'-separated ("" for the folder itself).
    const std::string& relativePath() const { return mRelative; }
    // The lexical location on disk (links not followed).
    std::filesystem::path nativePath() const;
    // The location on disk with every link followed; raises host::PlatformError when the file is
    // missing or a link leads out of the application folder. What FileStream opens.
    std::filesystem::path checkedNativePath() const;

private:
    File(std::filesystem::path root, std::string relative);

    std::filesystem::path mRoot;  // canonical application folder
    std::string mRelative;
};

}  // namespace host
