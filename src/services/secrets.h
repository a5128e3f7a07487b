#pragma once

#include <string>

namespace services {

/// Six characters that are easy to read out, from a secure random source.
std::string makeJoinCode();
/// Too long to be guessed.
std::string makeSecret();

/// Makes a self-signed certificate for this machine unless both files exist. Only its owner can read the key.
void ensureLocalCertificate(const std::string& certificateFile, const std::string& keyFile);

} // namespace services
