/*
 * Reads and replaces whole files through POSIX calls, with a small owner that closes each
 * descriptor. Replacing goes through a neighbouring temporary file, whose contents must reach the
 * disk before the rename makes them visible. Reading reports failure as an empty result, while
 * writing and moving aside throw.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : id_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) close(id_);
    }

    bool isOpen() const { return id_ >= 0; }
    bool sync() const { return fsync(id_) == 0; }

    bool writeAll(std::string_view bytes) const {
        // One call may take only part of the bytes, so the rest is offered again; a call
        // interrupted by a signal is simply repeated.
        while (!bytes.empty()) {
            const ssize_t written = write(id_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    std::optional<std::string> readAll() const {
        std::string bytes;
        char block[1 << 16];
        // A count of 0 is the end of the file; a negative one ends the loop only if it is not an
        // interruption.
        while (const ssize_t count = read(id_, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

private:
    int id_;
};

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

void writeFile(const std::string& path, std::string_view bytes, FileAccess access) {
    // Made absolute first, since a bare file name has no parent folder to create or sync.
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    const std::string temporary = path + ".new";
    removeFile(temporary); // left by a crash, perhaps with other access rights
    // `O_EXCL` insists on a new file, because the mode given here has no effect on one that
    // exists.
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL,
                        access == FileAccess::OwnerOnly ? 0600 : 0644);
    if (!file.isOpen() || !file.writeAll(bytes) || !file.sync() ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because removing the temporary file may overwrite `errno`.
        const int reason = errno;
        removeFile(temporary);
        throw std::system_error(reason, std::generic_category(), "cannot write " + path);
    }
    // The rename itself is only durable once the folder is.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

std::string moveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Tries "x.damaged", then "x.damaged2", "x.damaged3" and so on until a name is free.
    for (int copy = 2; fileExists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
    fs::rename(path, aside);
    return aside;
}

bool fileExists(const std::string& path) {
    // Taking the error code keeps `exists` from throwing; a failed check counts as no file.
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> removeFile(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return std::nullopt;
    return std::generic_category().message(errno);
}

} // namespace engine
