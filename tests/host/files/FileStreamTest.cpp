/*
 * Tests FileStream on real files in the fixture's folder: reading in pieces, refusing to open
 * unsuitable files, and failing when closed or when the file changes underneath. Failures are
 * checked for their message and for leaving the stream closed or the target array empty.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/files/FileStream.h"
#include "host/files/AppFolderFixture.h"
#include "support/ExpectError.h"

using namespace host;
using test_support::expectError;

namespace {

File asset(std::string_view path) { return File::applicationDirectory().resolvePath(path); }

// The limit belongs to the stream and is applied in open, so an oversized file is refused before
// any read.
void expectOpenRefused(std::string_view path, std::string_view message, std::size_t limit) {
    FileStream stream(limit);
    expectError<PlatformError>([&] { stream.open(asset(path)); }, message);
    EXPECT_FALSE(stream.isOpen()) << path;
}

}  // namespace

using FileStreamTest = AppFolderFixture;

TEST_F(FileStreamTest, ReadsInPiecesAtAnOffset) {
    FileStream stream;
    stream.open(asset("assets/a.txt"));
    EXPECT_EQ(stream.bytesAvailable(), 5u);

    ByteArray bytes;
    bytes.writeUTFBytes("[]");
    // "al" goes over the "]" and beyond, giving "[al"; the next call has no length, so it appends
    // the remaining "pha".
    stream.readBytes(bytes, 1, 2);  // overwrite from offset 1, growing the array
    EXPECT_EQ(stream.bytesAvailable(), 3u);
    stream.readBytes(bytes, bytes.length());
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readUTFBytes(bytes.length()), "[alpha");
    // All five bytes are used up, so asking for even one more is an error.
    EXPECT_THROW(stream.readBytes(bytes, 0, 1), EOFError);
}

TEST_F(FileStreamTest, RefusesWhatIsNotASmallRegularFileWithNothingRead) {
    const struct {
        std::string_view path;
        std::string_view message;
        std::size_t limit;
    } cases[] = {
        {"assets/missing.txt", "assets/missing.txt: no such file", FileStream::kDefaultSizeLimit},
        {"assets/sub", "assets/sub: not a regular file", FileStream::kDefaultSizeLimit},
        // Opening a FIFO for reading would wait for a writer for ever.
        {"assets/pipe", "assets/pipe: not a regular file", FileStream::kDefaultSizeLimit},
        {"assets/a.txt", "assets/a.txt: larger than the size limit", 4},
    };
    for (const auto& c : cases) expectOpenRefused(c.path, c.message, c.limit);
    EXPECT_EQ(FileStream::readAll(asset("assets/a.txt"), 5).length(), 5u);  // the limit itself is allowed
}

TEST_F(FileStreamTest, ReadingAClosedStreamFails) {
    FileStream stream;
    ByteArray bytes;
    // Covers a stream that was never opened; the check after close covers one that was.
    EXPECT_THROW(stream.readBytes(bytes), PlatformError);
    stream.open(asset("assets/a.txt"));
    stream.close();
    EXPECT_THROW(stream.readBytes(bytes), PlatformError);
    EXPECT_EQ(bytes.length(), 0u);
}

TEST_F(FileStreamTest, FileThatShrankWhileOpenFailsCleanly) {
    FileStream stream;
    stream.open(asset("assets/a.txt"));
    // The stream still counts on the five bytes present at open. The two that remain must not
    // reach the array as a partial result.
    std::filesystem::resize_file(app / "assets" / "a.txt", 2);
    ByteArray bytes;
    expectError<PlatformError>([&] { stream.readBytes(bytes); }, "assets/a.txt: file shrank while being read");
    EXPECT_EQ(bytes.length(), 0u);
}
