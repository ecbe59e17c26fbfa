#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace cindervale::fixture {

/// A throwaway self-signed certificate. Its key never leaves memory.
class Certificate {
 public:
  /// `names` lists the hosts it is good for, as in "IP:127.0.0.1,DNS:localhost".
  explicit Certificate(const std::string& names);

  X509* Handle() const { return _certificate.get(); }
  EVP_PKEY* Key() const { return _key.get(); }
  std::string ToPem() const;

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> _key;
  std::unique_ptr<X509, void (*)(X509*)> _certificate;
};

}  // namespace cindervale::fixture
