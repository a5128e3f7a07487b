#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file does not exist or cannot be read.
std::optional<std::string> readFile(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes under a temporary name, syncs and renames, so that a crash or a full disk leaves the old file
/// whole. Makes missing folders. Throws `std::system_error`, naming the file.
void writeFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// Renames an unreadable file so that the next write does not replace it, and returns its new path.
/// Throws `std::system_error`.
std::string moveAside(const std::string& path);

bool fileExists(const std::string& path);
/// Returns what went wrong, if anything. That there is no such file is no failure.
std::optional<std::string> removeFile(const std::string& path);

} // namespace engine
