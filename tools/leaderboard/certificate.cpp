/*
 * Builds a self-signed P-256 certificate with OpenSSL and exports it as PEM. The constructor makes
 * the key, fills in the fields and signs last, and a failure at any step throws, so a constructed
 * object holds a complete certificate. Only the certificate is exported; the key is reached
 * through Key().
 */
#include "leaderboard/certificate.h"

#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/core/random.h"

namespace cindervale::fixture {
namespace {

constexpr long SecondsPerDay = 24 * 60 * 60;
constexpr long ValidDays = 30;

// Fits the OpenSSL calls used here, which report failure as 0 or a null pointer.
void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Could not make a certificate.");
}

// A subject of its own keeps one fixture's certificate from being taken for another's issuer.
void SetUniqueSubject(X509* certificate) {
  const std::string text = "Cindervale fixture " + engine::Random::GuidDigits();
  // This points into the certificate, so the edit takes effect in place and the name must not be
  // freed.
  X509_NAME* subject = X509_get_subject_name(certificate);
  Require(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(text.c_str()),
                                     -1, -1, 0));
  // An issuer equal to the subject is what makes the certificate self-issued, so this has to
  // follow the subject entry.
  Require(X509_set_issuer_name(certificate, subject));
}

void AddHostNames(X509* certificate, const std::string& names) {
  const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);
  // X509_add_ext stores a copy, so the local extension is still freed here. It is null when
  // `names` cannot be parsed.
  Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

Certificate::Certificate(const std::string& names)
    : _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
  Require(_key && _certificate);
  // Extensions, and with them the host names, need version 3.
  Require(X509_set_version(Handle(), X509_VERSION_3));
  Require(ASN1_INTEGER_set(X509_get_serialNumber(Handle()), 1));
  // Starting a day in the past tolerates a client whose clock runs somewhat behind.
  Require(X509_gmtime_adj(X509_getm_notBefore(Handle()), -SecondsPerDay));
  Require(X509_gmtime_adj(X509_getm_notAfter(Handle()), ValidDays * SecondsPerDay));
  Require(X509_set_pubkey(Handle(), Key()));
  SetUniqueSubject(Handle());
  AddHostNames(Handle(), names);
  // The signature covers the fields set above, so a change after this line would invalidate it.
  Require(X509_sign(Handle(), Key(), EVP_sha256()));
}

std::string Certificate::ToPem() const {
  const std::unique_ptr<BIO, void (*)(BIO*)> buffer(BIO_new(BIO_s_mem()), BIO_vfree);
  Require(buffer && PEM_write_bio_X509(buffer.get(), Handle()));
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(buffer.get(), &bytes);
  // `bytes` belongs to the BIO; the string copies it before `buffer` is released.
  return {bytes, static_cast<std::size_t>(size)};
}

}  // namespace cindervale::fixture
