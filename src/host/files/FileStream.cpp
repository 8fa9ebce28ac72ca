#include "host/files/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "host/files/FileErrors.h"

namespace host {

FileStream::~FileStream() { close(); }

ByteArray FileStream::readAll(const File& file, std::size_t sizeLimit) {
    FileStream stream(sizeLimit);
    stream.open(file);
    ByteArray bytes;
    stream.readBytes(bytes);
    return bytes;
}

void FileStream::open(const File& file) {
    close();
    // The link check runs now rather than at resolution: the tree may have changed in between.
    std::string real = file.checkedNativePath().string();
    // Non-blocking, so that a FIFO planted in the tree cannot stall the open; reads of regular files
    // ignore the flag.
    int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw file_errors::error(file.relativePath(), std::generic_category().message(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw file_errors::error(file.relativePath(), file_errors::kNotAFile);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > mSizeLimit) {
        ::close(fd);
        throw file_errors::error(file.relativePath(), file_errors::kTooLarge);
    }
    mFd = fd;
    mPath = file.relativePath();
    mSize = static_cast<std::size_t>(info.st_size);
    mPosition = 0;
}

void FileStream::close() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
    mSize = mPosition = 0;
}

void FileStream::readBytes(ByteArray& target, std::size_t offset, std::size_t length) {
    if (!isOpen()) throw file_errors::error(mPath, file_errors::kNotOpen);
    if (length == 0) length = bytesAvailable();
    if (length > bytesAvailable()) throw EOFError(std::string(ByteArray::kEndOfFile));
    std::size_t oldLength = target.length();
    if (oldLength < offset + length) target.setLength(offset + length);
    std::uint8_t* into = target.bytes().data() + offset;
    for (std::size_t done = 0; done < length;) {
        ssize_t got = ::read(mFd, into + done, length - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // The file shrank since it was opened, or the device failed: either way the bytes are not there.
            std::string reason(got == 0 ? file_errors::kShrank : std::generic_category().message(errno));
            target.setLength(oldLength);
            throw file_errors::error(mPath, reason);
        }
        done += static_cast<std::size_t>(got);
    }
    mPosition += length;
}

}  // namespace host
