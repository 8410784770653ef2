// What a hostile or careless client may send: paths that climb out of the site
// folder, chunked bodies, writes from other sites, Host names of other sites,
// bodies with unknown or malformed fields. Each is refused before it does anything.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "service_process.h"

using namespace velmora::testing;
namespace fs = std::filesystem;

namespace {

// Sends bytes exactly as given and reads the answer's head and body until the
// server ends or `wait_ms` passes: request targets reach the server unnormalised.
std::string raw_exchange(int port, const std::string& bytes, int wait_ms = 3000) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A refused connection returns an empty answer. status_of reads that as status 0, so the test
  // fails on it and does not crash reading a missing status line.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return {};
  }
  // SO_RCVTIMEO takes the wait as seconds plus microseconds. 3000 ms becomes {3, 0} and 2500 ms
  // would become {2, 500000}. Once set, a recv that waits that long returns -1 and ends the loop
  // below.
  timeval tv{wait_ms / 1000, (wait_ms % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  std::string out;
  char buf[8192];
  for (;;) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    // Zero means the server closed the connection and a negative value means the receive timeout
    // ran out. Either way, whatever has arrived so far is taken as the answer.
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    // One answer is enough: stop at the end of its body.
    auto head_end = out.find("\r\n\r\n");
    auto cl = out.find("Content-Length: ");
    // The cl < head_end check makes sure the Content-Length found is a header line and not text
    // that happens to appear inside the body.
    if (head_end != std::string::npos && cl != std::string::npos && cl < head_end) {
      // 16 is the length of "Content-Length: ". stoul reads the digits after it and stops at the
      // CR that ends the header line.
      std::size_t length = std::stoul(out.substr(cl + 16));
      // The head, the four-byte blank line and the declared body must all be present. With
      // head_end at 120 and a length of 50, the loop stops once 174 bytes are held.
      if (out.size() >= head_end + 4 + length) break;
    }
  }
  ::close(fd);
  return out;
}

int status_of(const std::string& answer) {
  // rfind with position 0 can only match at the very start, so this is a prefix test. Anything
  // else, an empty answer included, gives 0.
  if (answer.rfind("HTTP/1.1 ", 0) != 0) return 0;
  // "HTTP/1.1 " is 9 characters long, so the three characters after it are the status digits.
  return std::stoi(answer.substr(9, 3));
}

std::string get(int port, const std::string& target) {
  // Host names the loopback address and port, which the service accepts. Connection: close makes
  // the server end the connection, so raw_exchange also stops on answers that carry no
  // Content-Length.
  return raw_exchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nConnection: close\r\n\r\n");
}

TEST(Hardening, SiteServingNeverReadsAFileOutsideTheSiteFolder) {
  auto root = fresh_dir();
  auto site = root / "site";
  fs::create_directories(site / "assets");
  std::ofstream(site / "index.html") << "<!doctype html><title>entry</title>";
  std::ofstream(site / "assets" / "app.js") << "console.log('app')";
  std::ofstream(root / "secret.txt") << "TOP-SECRET";
  // leak.js is a symlink inside the site pointing to a file outside it, and up is a symlink to the
  // folder that holds the site. A check made only on the path text would let both through.
  fs::create_symlink(root / "secret.txt", site / "assets" / "leak.js");
  fs::create_directory_symlink(root, site / "up");
  ServiceProcess svc({.flags = {"--site-dir", site.string()}, .demo = false});
  // This is the absolute path of the secret file. The last targets below use it to try reaching
  // the file by absolute path behind doubled or percent-encoded leading slashes.
  const std::string secret = (root / "secret.txt").string();

  // The targets cover doubled and encoded slashes, encoded dot segments, backslashes, an encoded
  // NUL before a file extension, both symlinks and absolute paths to the secret.
  for (const std::string& target : std::vector<std::string>{"//etc/passwd", "/%2Fetc/passwd", "//proc/self/environ", "/%2F%2Fproc/self/environ", "/%2e%2e/secret.txt",
        "/..%2fsecret.txt", "/assets/..%2f..%2fsecret.txt", "/assets/%2e%2e/%2e%2e/secret.txt",
        "/assets\\..\\..\\secret.txt", "/assets/app.js%00.png", "/assets/leak.js", "/up/secret.txt",
        "/" + secret, "/%2F" + secret.substr(1), "//" + secret.substr(1)}) {
    auto answer = get(svc.port(), target);
    int status = status_of(answer);
    // 200 is allowed because an unknown site path may fall back to the entry page, and 400 and 404
    // are refusals. Any other status fails, including 0 when nothing answered.
    EXPECT_TRUE(status == 200 || status == 404 || status == 400) << target << ": " << answer.substr(0, 200);
    EXPECT_EQ(answer.find("TOP-SECRET"), std::string::npos) << target;
    // "root:" would show a read of /etc/passwd. "VELMORA_", the prefix of the service's
    // environment variables, would show a read of its environment through /proc.
    EXPECT_EQ(answer.find("root:"), std::string::npos) << target;
    EXPECT_EQ(answer.find("VELMORA_"), std::string::npos) << target;
    // Whatever answered 200 is the entry page, never another file.
    if (status == 200) EXPECT_NE(answer.find("<title>entry</title>"), std::string::npos) << target;
  }
  // Files inside are still served.
  EXPECT_NE(get(svc.port(), "/assets/app.js").find("console.log('app')"), std::string::npos);
  // The symlinks are removed together with the folder, so no link to the secret outlives the test.
  fs::remove_all(root);
}

TEST(Hardening, ChunkedBodiesAreRefusedBeforeTheyAreRead) {
  // The service runs without demo data, so the sign-in below can match no account.
  ServiceProcess svc({.demo = false});
  std::string host = "Host: 127.0.0.1:" + std::to_string(svc.port()) + "\r\n";
  // Only the head is sent: an answer that comes without the body proves the body was never awaited.
  auto answer = raw_exchange(svc.port(), "POST /api/auth/login HTTP/1.1\r\n" + host +
                                             "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
  EXPECT_EQ(status_of(answer), 411) << answer;
  // LENGTH_REQUIRED is the code field of the JSON error envelope, searched in the raw answer text.
  EXPECT_NE(answer.find("LENGTH_REQUIRED"), std::string::npos);
  // A chunked body far over every limit gets the same answer, and the service carries on.
  std::string big = "POST /api/auth/login HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n";
  // Each chunk is 1 << 20 = 1,048,576 bytes, which the "%zx" size line writes in hex as 100000.
  // Eight of them make 8 MiB of body.
  std::string chunk(1 << 20, 'a');
  char size_line[32];
  std::snprintf(size_line, sizeof size_line, "%zx\r\n", chunk.size());
  for (int i = 0; i < 8; ++i) big += size_line + chunk + "\r\n";
  // The service must refuse this too, and must still answer afterwards, which the next request
  // checks.
  EXPECT_EQ(status_of(raw_exchange(svc.port(), big)), 411);
  // A body with its length still works, framed either way the client likes.
  auto ok = svc.client().Post("/api/auth/login", R"({"email":"nobody@x.example","password":"whatever1"})",
                              "application/json");
  // 401 rather than 411 or 413 shows that a body with a declared length was read and checked as
  // credentials, and matched no account.
  EXPECT_EQ(ok->status, 401);
}

TEST(Hardening, CrossSiteRequestsAndForeignHostsAreRefusedBeforeTheyRun) {
  ServiceProcess svc;
  auto owner = svc.login("owner@demo.velmora.local");
  // This counts branches and warehouses as the owner sees them. Comparing the count before and
  // after the refused cases shows none of them wrote a branch.
  auto count = [&] { return svc.get_json("/api/branches?include_warehouses=true", svc.auth(owner)).size(); };
  auto before = count();
  auto c = svc.client();
  std::string port = std::to_string(svc.port());

  struct Case {
    std::string what, method, path, content_type, body;
    httplib::Headers headers;
    int status;
    const char* code;
  } cases[] = {
      {"write from another site", "POST", "/api/branches", "application/json", R"({"name":"Evil"})",
       [&] {
         auto h = svc.auth(owner);
         h.emplace("Origin", "https://evil.example");
         return h;
       }(),
       403, "ORIGIN_NOT_ALLOWED"},
      {"plain-text sign-in (a form post from another site)", "POST", "/api/auth/login", "text/plain",
       R"({"email":"owner@demo.velmora.local","password":"demo-pass-123"})", {}, 415, "UNSUPPORTED_MEDIA_TYPE"},
      {"form-encoded branch", "POST", "/api/branches", "application/x-www-form-urlencoded", "name=Evil",
       svc.auth(owner), 415, "UNSUPPORTED_MEDIA_TYPE"},
      {"API under another host name (DNS rebinding)", "GET", "/api/auth/me", "", "",
       [&] {
         // The token is valid, so a 421 here can only come from the Host check that runs before
         // authentication.
         auto h = svc.auth(owner);
         h.emplace("Host", "evil.example:" + port);
         return h;
       }(),
       421, "HOST_NOT_ALLOWED"},
      {"test switch under another host name", "POST", "/__test/clock", "application/json", R"({"advance_ms":1})",
       {{"Host", "evil.example:" + port}}, 421, "HOST_NOT_ALLOWED"},
      {"test switch written from another site", "POST", "/__test/faults", "application/json",
       R"({"method":"GET","path":"/auth/me","times":5,"status":500})", {{"Origin", "https://evil.example"}}, 403,
       "ORIGIN_NOT_ALLOWED"},
  };
  // Each case goes through svc.send with its own method, path, headers, body and content type. It
  // must answer the case's status with the case's code in the JSON envelope.
  for (const auto& tc : cases) {
    auto res = svc.send(tc.method, tc.path, tc.headers, tc.body, tc.content_type);
    ASSERT_TRUE(res) << tc.what;
    EXPECT_EQ(res->status, tc.status) << tc.what << ": " << res->body;
    EXPECT_EQ(json::parse(res->body)["code"], tc.code) << tc.what;
  }
  // An equal count shows the refused write never created "Evil".
  EXPECT_EQ(count(), before);
  // Had the refused fault request been stored, this request would have failed with 500. A 200
  // shows the rule was never armed.
  EXPECT_EQ(svc.client().Get("/api/auth/me", svc.auth(owner))->status, 200);  // no fault was armed
  // The dashboard's own origins and names still work.
  auto h = svc.auth(owner);
  h.emplace("Origin", "velmora://app");
  auto created = c.Post("/api/branches", h, R"({"name":"Dokki"})", "application/json");
  EXPECT_EQ(created->status, 201) << created->body;
  auto local = svc.auth(owner);
  local.emplace("Host", "localhost:" + port);
  EXPECT_EQ(c.Get("/api/auth/me", local)->status, 200);
}

TEST(Hardening, BodiesAreReadOnlyByTheirDeclaredFields) {
  ServiceProcess svc;
  auto owner = svc.login("owner@demo.velmora.local");
  auto op = svc.login("operator@demo.velmora.local");
  // The operator's count of organisations, taken before the provisioning cases, shows afterwards
  // that none of them created a shop.
  const auto shops_before = svc.get_json("/api/orgs", svc.auth(op)).size();
  std::string maadi;
  // Maadi's id is found by name. Every PATCH case below targets that branch.
  for (auto& b : svc.get_json("/api/branches", svc.auth(owner)))
    if (b["name"] == "Maadi") maadi = b["id"];
  struct Case {
    std::string what, method, path, token, body;
    const char* code;
    const char* field;
  } cases[] = {
      {"a misspelt field", "PATCH", "/api/branches/" + maadi, owner, R"({"nmae":"Typo"})", "VALIDATION_FAILED", "nmae"},
      {"a name over 120 characters", "PATCH", "/api/branches/" + maadi, owner,
       R"({"name":")" + std::string(121, 'x') + "\"}", "VALIDATION_FAILED", "name"},
      {"a number as text", "PATCH", "/api/branches/" + maadi, owner, R"({"printer_port":"9100"})",
       "VALIDATION_FAILED", "printer_port"},
      {"half a piastre", "PATCH", "/api/branches/" + maadi, owner, R"({"standard_float":10.5})",
       "VALIDATION_FAILED", "standard_float"},
      {"a nested field", "POST", "/api/orgs/provision", op,
       R"({"name":"N","slug":"n-1","template":"cafe","branch":{"name":"B"},"owner":{"name":"O","email":"not-an-email","password":"long-enough"}})",
       "VALIDATION_FAILED", "owner.email"},
      {"an unknown nested field", "POST", "/api/orgs/provision", op,
       R"({"name":"N","slug":"n-1","template":"cafe","branch":{"name":"B","floor":2},"owner":{"name":"O","email":"o@x.example","password":"long-enough"}})",
       "VALIDATION_FAILED", "branch.floor"},
      {"a required field missing", "POST", "/api/orgs/provision", op,
       R"({"slug":"n-1","template":"cafe","branch":{"name":"B"},"owner":{"name":"O","email":"o@x.example","password":"long-enough"}})",
       "VALIDATION_FAILED", "name"},
      {"a phone no rule accepts", "POST", "/api/public/signup/otp", "", R"({"phone":"12"})", "VALIDATION_FAILED",
       "phone"},
  };
  for (const auto& tc : cases) {
    // Cases with an empty token send no Authorization header, since the signup code endpoint needs
    // no sign-in.
    auto res = svc.send(tc.method, tc.path, tc.token.empty() ? httplib::Headers{} : svc.auth(tc.token), tc.body);
    ASSERT_TRUE(res) << tc.what;
    EXPECT_EQ(res->status, 422) << tc.what << ": " << res->body;
    auto e = json::parse(res->body);
    EXPECT_EQ(e["code"], tc.code) << tc.what;
    // vars.field names the one bad field of each case exactly, so a client can point at it.
    EXPECT_EQ(e["vars"]["field"], tc.field) << tc.what << ": " << res->body;
    // Both error and error_ar must be strings.
    EXPECT_TRUE(e["error"].is_string() && e["error_ar"].is_string()) << tc.what;
  }
  // Nothing above was written.
  auto b = svc.get_json("/api/branches/" + maadi, svc.auth(owner));
  EXPECT_EQ(b["name"], "Maadi");
  EXPECT_EQ(b["standard_float"], 30000);
  EXPECT_EQ(svc.get_json("/api/orgs", svc.auth(op)).size(), shops_before);
  std::string arabic;
  // 120 repetitions of a two-byte sequence make 240 bytes. That is more than the 121 single-byte
  // name refused above, yet this name is accepted, so the length limit is not a byte count.
  for (int i = 0; i < 120; ++i) arabic += "\xd9\x85";
  auto renamed = svc.client().Patch(("/api/branches/" + maadi).c_str(), svc.auth(owner),
                                    json{{"name", "  " + arabic + "  "}}.dump(), "application/json");
  ASSERT_EQ(renamed->status, 200) << renamed->body;
  EXPECT_EQ(json::parse(renamed->body)["name"], arabic);  // trimmed
}

TEST(Hardening, CodesThatNothingCanSendAreRefusedNotReportedSent) {
  // No messaging gateway and no test switches: nothing would ever deliver the code.
  ServiceProcess svc({.demo = false, .test_switches = false});
  auto res = svc.client().Post("/api/public/signup/otp", R"({"phone":"01012345678"})", "application/json");
  ASSERT_TRUE(res);
  // 503 instead of a success answer means no caller is told a code was sent when nothing could
  // deliver it.
  EXPECT_EQ(res->status, 503) << res->body;
  auto e = json::parse(res->body);
  EXPECT_EQ(e["code"], "MESSAGING_UNAVAILABLE");
  EXPECT_TRUE(e["error_ar"].is_string());
  // With test switches off, the outbox route answers 404.
  EXPECT_EQ(svc.client().Get("/__test/outbox")->status, 404);
}

}  // namespace
