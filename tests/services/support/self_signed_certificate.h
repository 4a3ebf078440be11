// A self-signed certificate for an IP address made with OpenSSL's library, written as PEM files
// into a folder: for TLS tests on loopback that must not depend on the system's trust store.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "services/support/local_http_server.h"

namespace servicetest {

/// Makes a fresh key (EC P-256) and a certificate for the IP address `ip` signed with it, valid
/// from now for a day; writes certificate.pem and key.pem into `folder`.
inline TlsIdentity MakeSelfSignedIdentity(const std::filesystem::path& folder,
                                          const std::string& ip = "127.0.0.1") {
    auto check = [](bool ok, const char* what) {
        if (!ok) throw std::runtime_error(std::string("self-signed certificate: ") + what);
    };
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr, "no key");
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    check(cert != nullptr, "no certificate");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 60 * 60);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(ip.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);

    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    const std::string altName = "IP:" + ip;
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, altName.c_str()},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        check(ext != nullptr, "bad extension");
        X509_add_ext(cert.get(), ext, -1);
        X509_EXTENSION_free(ext);
    }
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "cannot sign");

    TlsIdentity identity{folder / "certificate.pem", folder / "key.pem"};
    auto write = [&](const std::filesystem::path& file, auto writePem) {
        std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "w"),
                                                          std::fclose);
        check(out && writePem(out.get()), "cannot write");
    };
    write(identity.certificate, [&](FILE* f) { return PEM_write_X509(f, cert.get()) == 1; });
    write(identity.privateKey, [&](FILE* f) {
        return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return identity;
}

}  // namespace servicetest
