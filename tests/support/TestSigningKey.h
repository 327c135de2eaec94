// An Ed25519 key pair made at run time, for tests that sign and verify.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lumora::testing {

class TestSigningKey {
  public:
    TestSigningKey();
    ~TestSigningKey();
    TestSigningKey(TestSigningKey&&) noexcept;
    TestSigningKey& operator=(TestSigningKey&&) noexcept;

    // The 32-byte raw public key, and its Base64 text.
    std::string publicRaw() const;
    std::string publicBase64() const;

    // The 64-byte signature of `message`, and its Base64 text.
    std::string sign(std::string_view message) const;
    std::string signBase64(std::string_view message) const;

  private:
    struct Pair;
    std::unique_ptr<Pair> pair_;
};

}  // namespace lumora::testing
