// https fetches against a server on loopback with a self-signed certificate: refused unless
// the certificate is trusted through the CA file, and refused for another host name even then.
#include <gtest/gtest.h>

#include "services/platform/http_fetch.h"
#include "services/support/local_http_server.h"
#include "services/support/self_signed_certificate.h"
#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

// Serves one document over TLS to each test. The identity is made inside dir and the server is
// built from the identity, so the three members must keep their order; the constructor's body runs
// after all of them exist.
class HttpFetchTlsTest : public ::testing::Test {
  protected:
    HttpFetchTlsTest() {
        server.On("/doc.json", [] { return servicetest::HttpReply{200, R"({"ok": true})"}; });
    }
    // An empty caFile names no extra authority, which leaves the decision to the system's own.
    FetchResult Fetch(const std::string& url, const std::filesystem::path& caFile) const {
        FetchLimits limits;
        limits.caFile = caFile;
        return FetchDocument(url, limits, nullptr);
    }

    testsupport::TempDir dir;
    servicetest::TlsIdentity identity = servicetest::MakeSelfSignedIdentity(dir.path());
    servicetest::LocalHttpServer server{identity};
};

TEST_F(HttpFetchTlsTest, ASelfSignedCertificateIsRefusedByTheSystemAuthorities) {
    FetchResult result = Fetch(server.Url("/doc.json"), {});
    EXPECT_FALSE(result.ok);
    // Status 0 stands for no HTTP answer at all. The connection ends while the certificate is
    // checked, so no request goes out and the server's count stays at 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << result.error;
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpFetchTlsTest, TheCertificateTrustedThroughTheCaFilePasses) {
    // A self-signed certificate is its own issuer, so giving it as the CA file is enough to trust
    // it.
    FetchResult result = Fetch(server.Url("/doc.json"), identity.certificate);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, R"({"ok": true})");
}

TEST_F(HttpFetchTlsTest, ATrustedCertificateForAnotherHostIsRefused) {
    // Trusted, but made out to 127.0.0.2 while the server answers on 127.0.0.1.
    testsupport::TempDir otherDir;
    const servicetest::TlsIdentity other =
        servicetest::MakeSelfSignedIdentity(otherDir.path(), "127.0.0.2");
    servicetest::LocalHttpServer misnamed(other);
    misnamed.On("/doc.json", [] { return servicetest::HttpReply{200, "{}"}; });
    // The CA file is this server's own certificate, which rules out missing trust as the cause;
    // only the host name is left to be refused.
    FetchResult result = Fetch(misnamed.Url("/doc.json"), other.certificate);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << result.error;
    EXPECT_EQ(misnamed.requests(), 0);
}

TEST_F(HttpFetchTlsTest, AMissingCaFileTrustsNothing) {
    // A CA file that does not exist must not switch the check off: the fetch fails before the
    // server sees a request.
    FetchResult result = Fetch(server.Url("/doc.json"), dir.path() / "none.pem");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(server.requests(), 0);
}

}  // namespace
