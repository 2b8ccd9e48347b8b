#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A store receipt: "v1|PRODUCT|TRANSACTION|SIGNATURE", the signature the Base64 text of an Ed25519
// signature over "v1|PRODUCT|TRANSACTION". The game checks it against the store's public key, so a
// build for another store changes only which key file the settings name.
struct StoreReceipt {
    std::string productId;
    std::string transactionId;

    // The text that is signed.
    std::string SignedPart() const;
    // None when the text is not a receipt of this form.
    static std::optional<StoreReceipt> Parse(const std::string& text, std::string* signatureBase64 = nullptr);
};

// Checks receipts against one public key (a PEM file).
class ReceiptVerifier {
public:
    ~ReceiptVerifier();
    ReceiptVerifier(ReceiptVerifier&&) noexcept;
    ReceiptVerifier& operator=(ReceiptVerifier&&) noexcept;

    // None (and logged) when the file is missing or holds no Ed25519 public key.
    static std::optional<ReceiptVerifier> FromPublicKeyFile(const std::filesystem::path& file);
    // The receipt when its signature verifies; none for anything else, malformed text included.
    std::optional<StoreReceipt> Verify(const std::string& receiptText) const;

private:
    struct Key;
    explicit ReceiptVerifier(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

// The sandbox store's signing key pair, made at first use: the private key is owner-only and never
// leaves its directory; the public one is what the settings name.
class ReceiptSigner {
public:
    static constexpr const char* PRIVATE_KEY_FILE = "sandbox-store-key.pem";
    static constexpr const char* PUBLIC_KEY_FILE = "sandbox-store-key.pub.pem";

    ~ReceiptSigner();
    ReceiptSigner(ReceiptSigner&&) noexcept;
    ReceiptSigner& operator=(ReceiptSigner&&) noexcept;

    // Loads the pair in `directory`, or makes and writes it when there is none. None (and logged) on failure.
    static std::optional<ReceiptSigner> LoadOrCreate(const std::filesystem::path& directory);
    // The receipt text of this purchase.
    std::string Sign(const StoreReceipt& receipt) const;

private:
    struct Key;
    explicit ReceiptSigner(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

}  // namespace platform
