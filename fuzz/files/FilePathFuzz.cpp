// Paths in data files are resolved inside one folder. The input is a path, resolved from the root of a
// small tree and from a folder inside it; the tree holds links that stay in, links that lead out, links
// that climb with "..", and link loops. No path that resolves may reach outside the root, lexically or
// once its links are followed; everything else must end in one clean PlatformError.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "host/core/Error.h"
#include "host/files/File.h"

namespace fs = std::filesystem;

namespace {

struct Tree {
    fs::path top;   // holds the root and a file beside it
    fs::path root;  // canonical

    Tree() {
        top = fs::temp_directory_path() / ("nimble-fuzz-paths-" + std::to_string(::getpid()));
        fs::remove_all(top);
        fs::create_directories(top / "root/a/b");
        std::ofstream(top / "secret.txt") << "outside";
        std::ofstream(top / "root/a/b/file.txt") << "inside";
        fs::create_directory_symlink("..", top / "root/a/up");            // back to the root: stays in
        fs::create_directory_symlink("../..", top / "root/a/b/top");      // to the root again
        fs::create_directory_symlink("../../..", top / "root/a/b/out");   // above the root
        fs::create_symlink("../secret.txt", top / "root/secret");        // a file outside
        fs::create_directory_symlink("/", top / "root/slash");            // the file system's root
        fs::create_symlink("loop2", top / "root/loop1");                  // a loop of two
        fs::create_symlink("loop1", top / "root/loop2");
        fs::create_symlink("self", top / "root/self");                    // a loop of one
        root = fs::canonical(top / "root");
    }
    ~Tree() { fs::remove_all(top); }
};

bool inside(const fs::path& root, const fs::path& path) {
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

void check(const host::File& base, std::string_view path, const fs::path& root) {
    try {
        const host::File file = base.resolvePath(path);
        if (!inside(root, file.nativePath().lexically_normal())) std::abort();
        std::error_code error;
        const fs::path reached = fs::weakly_canonical(file.nativePath(), error);
        if (!error && !inside(root, reached)) std::abort();
        if (file.exists() && !inside(root, file.checkedNativePath())) std::abort();
    } catch (const host::PlatformError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tree tree;
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const host::File root = host::File::folder(tree.root);
    check(root, path, tree.root);
    check(root.resolvePath("a/b/"), path, tree.root);
    return 0;
}
