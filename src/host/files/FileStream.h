#pragma once
// Reads files of the application folder. The folder is read-only to the program, so streams only read.
#include <cstddef>

#include "host/files/ByteArray.h"
#include "host/files/File.h"

namespace host {

class FileStream {
public:
    // Assets are pictures and sounds of a few megabytes; a file far beyond that is a fault in the data,
    // not something to load into memory.
    static constexpr std::size_t kDefaultSizeLimit = 64u << 20;

    explicit FileStream(std::size_t sizeLimit = kDefaultSizeLimit) : mSizeLimit(sizeLimit) {}
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // The whole file in one call, for callers that do not need the stream.
    static ByteArray readAll(const File& file, std::size_t sizeLimit = kDefaultSizeLimit);

    // Opens `file` for reading (closing what was open). Raises PlatformError, with nothing read, when the
    // file is missing, is not a regular file, lies behind a link out of the application folder or is
    // larger than the size limit.
    void open(const File& file);
    void close();
    bool isOpen() const { return mFd >= 0; }

    std::size_t bytesAvailable() const { return mSize - mPosition; }
    // Reads the next `length` bytes (0: all available) into `target` at `offset`; EOFError when fewer
    // are left.
    void readBytes(ByteArray& target, std::size_t offset = 0, std::size_t length = 0);

private:
    std::size_t mSizeLimit;
    int mFd = -1;
    std::string mPath;  // as resolved, for messages
    std::size_t mSize = 0;
    std::size_t mPosition = 0;
};

}  // namespace host
