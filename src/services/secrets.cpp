/*
 * Makes random codes and, when needed, a key with a self-signed certificate, all through OpenSSL.
 * Codes and secrets differ only in length and share `randomText`. For a certificate,
 * `ensureLocalCertificate` creates a key, `selfSigned` builds and signs around it, and `pemText`
 * turns each into text for its file. Failures that are checked end in an exception from `check`.
 */
#include "services/secrets.h"

#include "engine/core/files.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace services {
namespace {

/// No 0, 1, I or O. With 32 characters, every byte picks one without bias.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// Each character carries 5 bits, so a join code has 30, about a billion values, and a secret has
// 130.
constexpr int kJoinCodeLength = 6, kSecretLength = 26;
constexpr long kDay = 24 * 3600, kValidDays = 3650;

// Frees an OpenSSL object with the function given at construction, also when `check` throws
// halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the cryptography library has failed");
}

std::string randomText(int length) {
    std::string text(length, ' ');
    check(RAND_bytes(reinterpret_cast<unsigned char*>(text.data()), length) == 1);
    // 256 is a multiple of 32, so each character stands for exactly 8 byte values. Byte 200, for
    // example, leaves 8 and picks "A".
    for (char& character : text)
        character = kAlphabet[static_cast<unsigned char>(character) % kAlphabet.size()];
    return text;
}

Owned<X509> selfSigned(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Starts a day in the past, so that a clock running somewhat behind does not find the
    // certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(made), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(made), kValidDays * kDay);
    X509_set_pubkey(made, key);
    // This points into the certificate, so it is not freed separately, and adding to it changes
    // the subject in place.
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(made, name);
    // Clients match the host against the alternative names, so both the name and the loopback
    // address are listed.
    for (const auto& [id, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                                    std::pair{NID_basic_constraints, "critical,CA:FALSE"}}) {
        const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value),
                                              X509_EXTENSION_free);
        check(extension && X509_add_ext(made, extension.get(), -1));
    }
    // Signing comes last because the signature covers all the fields set above. It returns the
    // signature's size, or 0 on failure.
    check(X509_sign(made, key, EVP_sha256()) > 0);
    return certificate;
}

template <class Write>
std::string pemText(Write write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    check(write(memory.get()) == 1);
    char* bytes = nullptr;
    // The bytes still belong to `memory`; the returned string copies them before it is freed.
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, std::size_t(size)};
}

} // namespace

std::string makeJoinCode() {
    return randomText(kJoinCodeLength);
}

std::string makeSecret() {
    return randomText(kSecretLength);
}

void ensureLocalCertificate(const std::string& certificateFile, const std::string& keyFile) {
    // If either file is missing both are made anew, because a certificate works only with the key
    // it was made for.
    if (engine::fileExists(certificateFile) && engine::fileExists(keyFile)) return;
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr);
    const Owned<X509> certificate = selfSigned(key.get());
    // The null arguments mean no cipher and no password, so the key's text is not encrypted and
    // depends on the file's access rights.
    const std::string keyText = pemText([&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    engine::writeFile(keyFile, keyText, engine::FileAccess::OwnerOnly);
    engine::writeFile(certificateFile,
                      pemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
}

} // namespace services
