#pragma once

// Ed25519 signatures of update packages, checked with OpenSSL.

#include <QByteArray>

/// Whether signature (64 bytes) is publicKey's (32 raw bytes) Ed25519
/// signature of message. False for keys or signatures of the wrong size.
bool ombryVerifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                        const QByteArray& signature);
