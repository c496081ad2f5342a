// The server's secrets: random codes and tokens, password hashes, keyed digests of short codes, and the sealing of the
// inherit codes that must be shown again. A password or a code is never written anywhere but into these functions.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

/// How hard a password hash is to compute. Tests take the least; a real store the interactive cost.
struct PasswordCost {
    std::uint64_t operations;
    std::size_t memory;

    static PasswordCost interactive();
    static PasswordCost least();
};

/// A random text of `length` characters drawn evenly from `alphabet`.
std::string randomText(std::size_t length, std::string_view alphabet);

/// `length` random decimal digits.
std::string randomDigits(std::size_t length);

/// The unambiguous alphabet of codes that a player types: digits and capitals without I, L, O and U, 5 bits each.
inline constexpr std::string_view codeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

/// An Argon2id hash in its text form, salt and cost included.
std::string hashPassword(std::string_view password, PasswordCost cost);
bool passwordMatches(std::string_view hash, std::string_view password);

/// A digest that identifies a random token without revealing it.
std::vector<unsigned char> tokenDigest(std::string_view token);

/// The key of one server, kept in a file that only its owner may read.
class ServerKey {
public:
    static constexpr std::size_t size = 32;

    /// Reads the file. Throws `StoreFault` if it is missing, unreadable or of the wrong size.
    static ServerKey read(const std::filesystem::path& file);
    /// Writes a new random key into the file, whole or not at all; if a key is there already, reads that one instead.
    /// Throws `StoreFault`.
    static ServerKey create(const std::filesystem::path& file);

    /// A digest of a short code that only this key can compute, so that a stolen store does not reveal it.
    std::vector<unsigned char> digest(std::string_view text) const;

    /// Seals a text so that only this key opens it, and tells when a sealed text was changed.
    std::vector<unsigned char> seal(std::string_view text) const;
    /// Empty if the box was not sealed by this key, or was changed.
    std::optional<std::string> open(const std::vector<unsigned char>& box) const;

private:
    explicit ServerKey(const std::array<unsigned char, size>& master);

    std::array<unsigned char, size> hashing_;
    std::array<unsigned char, size> sealing_;
};

/// Whether two byte strings are equal, taking as long whatever their contents.
bool sameBytes(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);

}  // namespace palace
