#include "file_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace {

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool fail(const std::string& path, bool vietnamese, int error) {
    std::cerr << (vietnamese ? "Không ghi được tệp: " : "Cannot write the file: ") << path << " ("
              << std::strerror(error) << ")\n";
    return false;
}

}  // namespace

bool writeOutput(const std::string& path, const std::string& bytes, bool vietnamese) {
    if (path == "-") {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        return std::cout.good() || fail(path, vietnamese, EIO);
    }
    // A temporary file beside the target, renamed over it once complete, so that an
    // interrupted write never leaves a half-written table behind.
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(path, vietnamese, errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameError = written ? errno : error;
        std::remove(temp.c_str());
        return fail(path, vietnamese, renameError);
    }
    return true;
}
