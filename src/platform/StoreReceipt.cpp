/*
 * Turns a purchase into a line of text with an Ed25519 signature and checks such lines again, with
 * OpenSSL doing the cryptography. Signing and verifying both go through
 * StoreReceipt::SignedPart(), so the two sides agree on the exact bytes covered. Verification
 * splits the text with Parse(), decodes the signature, rebuilds the signed bytes and returns the
 * receipt only when OpenSSL accepts them. Keys travel as PEM files, read and written by the
 * helpers at the top, and every OpenSSL object sits in a smart pointer so early returns free it.
 */
#include "platform/StoreReceipt.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "platform/Base64.h"

namespace platform {

namespace {

constexpr const char* RECEIPT_VERSION = "v1";
constexpr std::size_t ED25519_SIGNATURE_SIZE = 64;
// Checked before the text is split, so the work and memory Parse() spends on one input stay
// bounded.
constexpr std::size_t MAX_RECEIPT_SIZE = 4096;

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Null when the text is not PEM of the wanted half, or when the key is of another type. The BIO
// only views `pem` and does not copy it, so the string must live until the key is read.
PkeyPtr ReadKey(const std::string& pem, bool isPrivate) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) return nullptr;
    PkeyPtr key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                          : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // Other key types, RSA for example, parse well too; they are refused here because the signing
    // and verifying below are written for Ed25519 alone.
    if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

// Empty on failure. The memory BIO owns the bytes that `data` points to, so they are copied into
// the string before the BIO is freed on return.
std::string WritePem(EVP_PKEY* key, bool isPrivate) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio) return {};
    const int ok = isPrivate ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                             : PEM_write_bio_PUBKEY(bio.get(), key);
    if (ok != 1) return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// Created with owner-only rights from the start, so the key is never readable by others.
bool WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
    // The mode given to open() counts only when the file is created. The fchmod() that follows
    // sets the same rights on a file that was already there, before any of the text is written.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    std::size_t written = 0;
    // write() may take fewer bytes than asked, so each pass goes on from what has already been
    // taken.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // close() can report a write error that came late, so its result is part of the success.
    return ::close(fd) == 0;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // The stream buffers, so a full disk may show only at the flush; testing the stream before it
    // could report success too early.
    return static_cast<bool>(out.flush());
}

}  // namespace

// Product "p1" and transaction "t9" give "v1|p1|t9". Changing the version, the order or the
// separator makes signatures issued earlier fail to verify.
std::string StoreReceipt::SignedPart() const {
    return std::string(RECEIPT_VERSION) + "|" + productId + "|" + transactionId;
}

// Checks the form only, not the signature: a parsed receipt proves nothing until Verify() has
// accepted it. `signatureBase64` is left untouched when the text is refused.
std::optional<StoreReceipt> StoreReceipt::Parse(const std::string& text, std::string* signatureBase64) {
    if (text.size() > MAX_RECEIPT_SIZE) return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // For "v1|a|b|c" the bars are at 2, 4 and 6, giving "v1", "a", "b" and, with no bar left,
        // the rest "c". A text ending in a bar yields an empty last part.
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Exactly four parts also means that an id containing '|' is refused, since it would make a
    // fifth. An empty signature passes here and is left to the size check in Verify().
    if (parts.size() != 4 || parts[0] != RECEIPT_VERSION || parts[1].empty() || parts[2].empty())
        return std::nullopt;
    if (signatureBase64) *signatureBase64 = parts[3];
    return StoreReceipt{parts[1], parts[2]};
}

// Defined here so that the header needs no OpenSSL types. The destructor and moves are defaulted
// below this point because unique_ptr needs the complete type to delete it.
struct ReceiptVerifier::Key {
    PkeyPtr key;
};

ReceiptVerifier::ReceiptVerifier(std::unique_ptr<Key> key) : key_(std::move(key)) {}
ReceiptVerifier::~ReceiptVerifier() = default;
ReceiptVerifier::ReceiptVerifier(ReceiptVerifier&&) noexcept = default;
ReceiptVerifier& ReceiptVerifier::operator=(ReceiptVerifier&&) noexcept = default;

std::optional<ReceiptVerifier> ReceiptVerifier::FromPublicKeyFile(const std::filesystem::path& file) {
    const std::optional<std::string> pem = ReadFile(file);
    if (!pem) {
        engine::Log::Error("Store receipts: the public key " + file.string() + " could not be read");
        return std::nullopt;
    }
    PkeyPtr key = ReadKey(*pem, false);
    if (!key) {
        engine::Log::Error("Store receipts: " + file.string() + " holds no Ed25519 public key");
        return std::nullopt;
    }
    return ReceiptVerifier(std::make_unique<Key>(Key{std::move(key)}));
}

std::optional<StoreReceipt> ReceiptVerifier::Verify(const std::string& receiptText) const {
    std::string signatureText;
    std::optional<StoreReceipt> receipt = StoreReceipt::Parse(receiptText, &signatureText);
    if (!receipt) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> signature = Base64::Decode(signatureText);
    if (!signature || signature->size() != ED25519_SIGNATURE_SIZE) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so the digest argument must be null, and the whole message
    // goes through the one-shot call below rather than in pieces.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key_->key.get()) != 1)
        return std::nullopt;
    const std::string signedPart = receipt->SignedPart();
    const int ok =
        EVP_DigestVerify(ctx.get(), signature->data(), signature->size(),
                         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size());
    // OpenSSL returns 1 for a match, 0 for a mismatch and possibly a negative value for other
    // errors, so a plain test for non-zero would accept errors.
    if (ok != 1) return std::nullopt;
    return receipt;
}

struct ReceiptSigner::Key {
    PkeyPtr key;
};

ReceiptSigner::ReceiptSigner(std::unique_ptr<Key> key) : key_(std::move(key)) {}
ReceiptSigner::~ReceiptSigner() = default;
ReceiptSigner::ReceiptSigner(ReceiptSigner&&) noexcept = default;
ReceiptSigner& ReceiptSigner::operator=(ReceiptSigner&&) noexcept = default;

std::optional<ReceiptSigner> ReceiptSigner::LoadOrCreate(const std::filesystem::path& directory) {
    const std::filesystem::path privateFile = directory / PRIVATE_KEY_FILE;
    const std::filesystem::path publicFile = directory / PUBLIC_KEY_FILE;
    // A private file that can be read but holds no usable key ends in an error instead of being
    // replaced: a new key would not match receipts signed with the old one.
    if (const std::optional<std::string> pem = ReadFile(privateFile)) {
        PkeyPtr key = ReadKey(*pem, true);
        if (!key) {
            engine::Log::Error("Sandbox store: " + privateFile.string() + " holds no Ed25519 key");
            return std::nullopt;
        }
        // The public half is written again when it went missing, so the game can check receipts.
        std::error_code error;
        if (!std::filesystem::exists(publicFile, error)) WriteText(publicFile, WritePem(key.get(), false));
        return ReceiptSigner(std::make_unique<Key>(Key{std::move(key)}));
    }
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* made = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &made) != 1) {
        engine::Log::Error("Sandbox store: no signing key could be made");
        return std::nullopt;
    }
    PkeyPtr key(made);
    std::error_code error;
    // The error is not tested here, because a directory that could not be made shows up as a
    // failed write just below, which is logged.
    std::filesystem::create_directories(directory, error);
    // The private key goes first and a failure skips the public one. If only the public write
    // fails and leaves no file, the next call loads the private key and writes the public half
    // again.
    if (!WriteOwnerOnly(privateFile, WritePem(key.get(), true)) ||
        !WriteText(publicFile, WritePem(key.get(), false))) {
        engine::Log::Error("Sandbox store: the signing key could not be written to " + directory.string());
        return std::nullopt;
    }
    engine::Log::Info("Sandbox store: made a signing key in " + directory.string());
    return ReceiptSigner(std::make_unique<Key>(Key{std::move(key)}));
}

// Does not report failure through its type: when signing fails, the text ends in an empty
// signature, which Verify() turns down.
std::string ReceiptSigner::Sign(const StoreReceipt& receipt) const {
    const std::string signedPart = receipt.SignedPart();
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    std::vector<std::uint8_t> signature(ED25519_SIGNATURE_SIZE);
    std::size_t size = signature.size();
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_->key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &size,
                       reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size()) != 1) {
        engine::Log::Error("Sandbox store: a receipt could not be signed");
        return signedPart + "|";
    }
    signature.resize(size);
    return signedPart + "|" + Base64::Encode(signature);
}

}  // namespace platform
