/*
 * Checks an Ed25519 signature through OpenSSL's one-shot verify call, turning a failure at any
 * step into false.
 */
#include "app/updates/OmbrySignature.h"

#include <openssl/evp.h>

#include <memory>

bool ombryVerifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                        const QByteArray& signature) {
    constexpr qsizetype keySize = 32;
    constexpr qsizetype signatureSize = 64;
    // The calls below take raw pointers with these fixed sizes, so a shorter array would be read
    // past its end.
    if (publicKey.size() != keySize || signature.size() != signatureSize) {
        return false;
    }
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    keySize),
        &EVP_PKEY_free);
    if (!key) {
        return false;
    }
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing and takes the whole message in one
    // call.
    if (!context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // Only 1 means a match; zero and negative results are mismatches or errors.
    return EVP_DigestVerify(
               context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               signatureSize, reinterpret_cast<const unsigned char*>(message.constData()),
               static_cast<size_t>(message.size())) == 1;
}
