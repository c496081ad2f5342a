/*
 * Makes random codes, hashes passwords and tokens, and keeps the server's key, all with libsodium.
 * Passwords get a slow, salted hash, tokens a fast one without a key. The key file holds one
 * master, from which `ServerKey` derives two separate keys: one for digests and one for sealing
 * texts that must be read back.
 */
#include "server/Secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "common/AtomicFile.h"
#include "server/Database.h"

namespace palace {
namespace {

void startSodium() {
    // Initialised once, even if several threads come here together. The outcome is kept, so after
    // a failure each later call throws as well.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("The cryptography library cannot start");
}

StoreFault keyFault(ServerFailure::Reason reason, const std::filesystem::path& file, std::string_view what) {
    return StoreFault({reason, file.string() + ": " + std::string(what)});
}

}  // namespace

// Both costs are libsodium's own limits, for time and for memory. A hash records the cost it was
// made with, so changing the cost leaves older hashes valid.
PasswordCost PasswordCost::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::least() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::string randomText(std::size_t length, std::string_view alphabet) {
    startSodium();
    std::string text(length, ' ');
    // `randombytes_uniform` gives each index the same chance, which a plain remainder would not:
    // 256 values over 10 digits would favour the first six. The alphabet must not be empty.
    for (char& c : text) c = alphabet[randombytes_uniform(std::uint32_t(alphabet.size()))];
    return text;
}

std::string randomDigits(std::size_t length) {
    return randomText(length, "0123456789");
}

std::string hashPassword(std::string_view password, PasswordCost cost) {
    startSodium();
    char hash[crypto_pwhash_STRBYTES];
    // The result is a terminated string that carries the algorithm, the cost and a fresh salt, so
    // the same password hashes differently each time and nothing else need be stored.
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost.operations, cost.memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("There is not enough memory to hash a password");
    return hash;
}

bool passwordMatches(std::string_view hash, std::string_view password) {
    startSodium();
    // The library reads up to a terminating zero, which a `string_view` does not promise.
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

std::vector<unsigned char> tokenDigest(std::string_view token) {
    startSodium();
    // The same token always gives the same 32 bytes, so a digest can be looked up, unlike a
    // password hash.
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return digest;
}

ServerKey::ServerKey(const std::array<unsigned char, size>& master) {
    static_assert(size == crypto_kdf_KEYBYTES);
    // The number and the eight-character context are part of the derivation. Changing either gives
    // another key, with which stored digests no longer match and stored boxes no longer open.
    crypto_kdf_derive_from_key(hashing_.data(), hashing_.size(), 1, "palacehs", master.data());
    crypto_kdf_derive_from_key(sealing_.data(), sealing_.size(), 2, "palacesl", master.data());
}

ServerKey ServerKey::read(const std::filesystem::path& file) {
    startSodium();
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // A missing key counts as damage, not as a new store: a fresh key could not open what the
        // old one sealed.
        if (errno == ENOENT) throw keyFault(ServerFailure::StoreDamaged, file, "the server's key is missing");
        throw keyFault(ServerFailure::StoreUnwritable, file, std::strerror(errno));
    }
    std::array<unsigned char, size> master{};
    unsigned char extra = 0;
    const ssize_t got = ::read(descriptor, master.data(), master.size());
    // One more byte is asked for to catch a file that is too long: with 33 bytes, `got` is 32 and
    // `more` is 1, and the key is refused.
    const ssize_t more = got == ssize_t(size) ? ::read(descriptor, &extra, 1) : 0;
    ::close(descriptor);
    if (got != ssize_t(size) || more != 0)
        throw keyFault(ServerFailure::StoreDamaged, file, "the server's key is damaged: it must be 32 bytes");
    ServerKey key(master);
    // The derived keys are all that is needed from here on, so the master is wiped from memory.
    sodium_memzero(master.data(), master.size());
    return key;
}

ServerKey ServerKey::create(const std::filesystem::path& file) {
    startSodium();
    std::array<unsigned char, size> master{};
    randombytes_buf(master.data(), master.size());
    // Made readable by its owner alone, whole or not at all, and never over an existing key.
    bool made = false;
    try {
        made = createFile(file, std::string_view(reinterpret_cast<const char*>(master.data()), master.size()));
    } catch (const std::filesystem::filesystem_error& failure) {
        sodium_memzero(master.data(), master.size());
        throw keyFault(ServerFailure::StoreUnwritable, file,
                       "the server's key cannot be written: " + failure.code().message());
    }
    if (!made) {
        sodium_memzero(master.data(), master.size());
        // The file already existed, so its key is used and the new one discarded. Two servers
        // starting together thus end up with the same key.
        return read(file);
    }
    ServerKey key(master);
    sodium_memzero(master.data(), master.size());
    return key;
}

std::vector<unsigned char> ServerKey::digest(std::string_view text) const {
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    // Keyed, unlike `tokenDigest`: short texts such as six digits cannot be found by trying them
    // all without the key.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       hashing_.data(), hashing_.size());
    return digest;
}

std::vector<unsigned char> ServerKey::seal(std::string_view text) const {
    // The box is nonce, then authentication code, then ciphertext: 24 + 16 + 5 = 45 bytes for a
    // text of five.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size());
    // A new nonce for each box, since one must never repeat under the same key. It is no secret
    // and travels in front.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(text.data()),
                          text.size(), box.data(), sealing_.data());
    return box;
}

std::optional<std::string> ServerKey::open(const std::vector<unsigned char>& box) const {
    // Without this check the subtraction below would wrap around to a huge size. A box of exactly
    // 40 bytes holds an empty text.
    if (box.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    std::string text(box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // Fails if any byte was changed or another key sealed the box, and then no text is returned.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()),
                                   box.data() + crypto_secretbox_NONCEBYTES, box.size() - crypto_secretbox_NONCEBYTES,
                                   box.data(), sealing_.data()) != 0)
        return std::nullopt;
    return text;
}

bool sameBytes(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    // Equal sizes come first, as the comparison reads `a.size()` bytes from both. Its time does
    // not depend on where the bytes differ.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace palace
