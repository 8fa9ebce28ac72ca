/*
 * Builds a fresh tree on disk before each test, makes its app folder the application directory and
 * deletes the whole tree afterwards. Tests that use it may therefore add, cut or replace files
 * freely.
 */
#pragma once
// A throw-away application folder next to a folder that must stay out of reach:
//   <tmp>/app/assets/{a.txt, sub/b.txt, Ёжик.mp3, inner -> sub, escape -> ../../outside, pipe (a FIFO)}
//   <tmp>/outside/secret.txt
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "host/files/File.h"

class AppFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // mkdtemp writes the unique name over the X characters, so this must be a writable array.
        char pattern[] = "/tmp/nimble-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        app = base / "app";
        fs::create_directories(app / "assets" / "sub");
        fs::create_directories(base / "outside");
        write(app / "assets" / "a.txt", "alpha");
        write(app / "assets" / "sub" / "b.txt", "beta");
        write(app / "assets" / "Ёжик.mp3", "hedgehog");
        write(base / "outside" / "secret.txt", "secret");
        // A relative link target is read from the folder that holds the link, here assets.
        fs::create_directory_symlink("sub", app / "assets" / "inner");
        fs::create_directory_symlink("../../outside", app / "assets" / "escape");
        ASSERT_EQ(::mkfifo((app / "assets" / "pipe").c_str(), 0600), 0);
        // Comes last because setApplicationDirectory refuses a folder that does not exist.
        host::File::setApplicationDirectory(app);
    }
    // remove_all deletes links themselves and does not follow them.
    void TearDown() override { std::filesystem::remove_all(base); }

    static void write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path base;
    std::filesystem::path app;
};
