/*
 * Tests how File turns path text into a place inside the application folder. Paths are checked
 * when they are resolved, both as text and for links that lead outside, and again when the file is
 * used, because the tree may have changed in between. The tests run on the fixture's real tree,
 * where "inner" is a link that stays inside and "escape" one that leaves.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/files/FileStream.h"
#include "host/files/AppFolderFixture.h"
#include "support/ExpectError.h"

using namespace host;
using test_support::expectError;
namespace fs = std::filesystem;

namespace {

// Relies on readAll handing back an array positioned at its start.
std::string readText(const File& file) {
    ByteArray bytes = FileStream::readAll(file);
    return bytes.readUTFBytes(bytes.length());
}

}  // namespace

using FileTest = AppFolderFixture;

TEST_F(FileTest, RefusesPathsThatLeaveTheApplicationFolder) {
    using namespace std::string_literals;
    // The path is a std::string so that the case with a NUL keeps its full length; a plain C
    // string would end at "assets/a.txt" and look harmless. The links are refused even where the
    // target is missing, so the error does not tell what exists outside.
    const struct {
        std::string path;
        std::string_view message;
    } cases[] = {
        {"", ": empty path"},
        {"/etc/passwd", "/etc/passwd: absolute path"},
        {"../x", "../x: climbs out of its folder"},
        {"a/../../b", "a/../../b: climbs out of its folder"},
        // Leaves, even though it comes back.
        {"assets/../../app/assets/a.txt", "assets/../../app/assets/a.txt: climbs out of its folder"},
        {"assets\\a.txt", "assets\\a.txt: backslash in path"},
        {"assets/a.txt\0../../x"s, "assets/a.txt\\x00../../x: NUL byte in path"},
        {"assets/escape/secret.txt", "assets/escape/secret.txt: a link leads out of its folder"},
        {"assets/escape", "assets/escape: a link leads out of its folder"},
        {"assets/escape/missing.txt", "assets/escape/missing.txt: a link leads out of its folder"},
    };
    for (const auto& c : cases)
        expectError<PlatformError>([&] { File::applicationDirectory().resolvePath(c.path); }, c.message);

    // What a reader of the log sees: the path as the data gave it, control bytes made visible.
    try {
        File::resolveUrl("a\0b"s);
        ADD_FAILURE() << "accepted a NUL byte";
    } catch (const PlatformError& e) {
        // what() is read up to its first NUL, so a raw one in the message would cut it to "a".
        EXPECT_STREQ(e.what(), "a\\x00b: NUL byte in path");
    }
}

TEST_F(FileTest, FoldsStepsThatStayInside) {
    const struct {
        std::string_view path;
        std::string_view relative;
    } cases[] = {
        {"assets/./sub//b.txt", "assets/sub/b.txt"},
        {"assets/sub/../a.txt", "assets/a.txt"},
        {"assets/sub/", "assets/sub"},
        {"assets/inner/b.txt", "assets/inner/b.txt"},  // a link that stays in the tree is fine
    };
    for (const auto& c : cases) {
        File file = File::applicationDirectory().resolvePath(c.path);
        // Steps are folded in the text only: "inner" stays in the relative path and is not
        // replaced by the "sub" it points to.
        EXPECT_EQ(file.relativePath(), c.relative) << c.path;
        EXPECT_TRUE(file.exists()) << c.path;
    }
    EXPECT_EQ(readText(File::applicationDirectory().resolvePath("assets/inner/b.txt")), "beta");
}

TEST_F(FileTest, ResolvesRelativeToASubfolderButNotAboveTheRoot) {
    File assets = File::applicationDirectory().resolvePath("assets");
    EXPECT_EQ(readText(assets.resolvePath("sub/b.txt")), "beta");
    // Climbing above the assets folder is allowed as long as the result stays under the
    // application folder.
    EXPECT_EQ(assets.resolvePath("../assets/a.txt").relativePath(), "assets/a.txt");
    // The second ".." leaves the application folder, and coming back through "app" does not make
    // up for it.
    EXPECT_THROW(assets.resolvePath("../../app/assets/a.txt"), PlatformError);
}

TEST_F(FileTest, SoundUrlsAndLibraryPathsNameTheSameAssetsFolder) {
    // resolveUrl accepts one leading "../" in front of assets, which resolvePath would refuse as a
    // climb.
    File fromSound = File::resolveUrl("../assets/a.txt");
    File fromLibrary = File::resolveUrl("assets/a.txt");
    EXPECT_EQ(fromSound.nativePath(), app / "assets" / "a.txt");
    EXPECT_EQ(fromLibrary.nativePath(), fromSound.nativePath());
    EXPECT_EQ(readText(fromSound), "alpha");
    // Only the assets folder is reachable this way: other climbs are refused as paths are.
    EXPECT_THROW(File::resolveUrl("../x"), PlatformError);
    EXPECT_THROW(File::resolveUrl("../../assets/a.txt"), PlatformError);
    // Starts with the accepted "../assets/" but then climbs out again, so the rest of the path
    // must be checked too.
    EXPECT_THROW(File::resolveUrl("../assets/../../outside/secret.txt"), PlatformError);
}

TEST_F(FileTest, Utf8NamesWork) {
    File file = File::resolveUrl("../assets/Ёжик.mp3");
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(readText(file), "hedgehog");
    // A missing file still resolves; only exists() tells the difference.
    EXPECT_FALSE(File::resolveUrl("../assets/Ёж.mp3").exists());
}

TEST_F(FileTest, ExistsAndIsDirectory) {
    File root = File::applicationDirectory();
    EXPECT_TRUE(root.resolvePath("assets/a.txt").exists());
    EXPECT_FALSE(root.resolvePath("assets/a.txt").isDirectory());
    EXPECT_TRUE(root.resolvePath("assets/sub").isDirectory());
    EXPECT_FALSE(root.resolvePath("assets/missing.txt").exists());
    EXPECT_TRUE(root.isDirectory());
}

// The tree can change after a path was resolved: a link planted later is caught when the file is used.
TEST_F(FileTest, LinkPlantedAfterResolutionIsRefusedWithNothingRead) {
    // Resolving succeeds although nothing is there yet, which leaves time for the link to appear.
    File late = File::applicationDirectory().resolvePath("assets/late.txt");
    fs::create_symlink(base / "outside" / "secret.txt", app / "assets" / "late.txt");
    // The link's target does exist, yet exists() answers false instead of throwing; open is the
    // call that reports the reason.
    EXPECT_FALSE(late.exists());

    FileStream stream;
    expectError<PlatformError>([&] { stream.open(late); }, "assets/late.txt: a link leads out of its folder");
    EXPECT_FALSE(stream.isOpen());
}

TEST_F(FileTest, ApplicationDirectoryMustBeAnExistingFolder) {
    EXPECT_THROW(File::setApplicationDirectory(base / "missing"), PlatformError);
    // An existing path is not enough: a regular file is refused as well.
    EXPECT_THROW(File::setApplicationDirectory(app / "assets" / "a.txt"), PlatformError);
    // Compared with the canonical path because the stored folder has its links resolved, which
    // matters where the temporary folder is itself reached through a link.
    EXPECT_EQ(File::applicationDirectory().nativePath(), fs::canonical(app));  // unchanged by the refusals
}
