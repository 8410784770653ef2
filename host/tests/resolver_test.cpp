/*
 * Exercises SiteTable and SiteResolver over in-memory sites built with SiteFixture. A resolver
 * takes a table, the policy text it attaches to HTML answers, and a callback for log lines, which
 * the tests collect in a vector. The cases cover exact hits decompressed with their content type,
 * lookup that ignores queries and fragments and decodes escapes, misses that fall back to
 * index.html with one log line, and damaged entries answered with 500. A separate group checks
 * table validation and content_type_for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/content_type.hpp"
#include "common/resolver.hpp"
#include "site_fixture.hpp"

namespace velmora::host {
namespace {

using testing::SiteFixture;

const std::string kIndex = "<!doctype html><title>entry</title><div id=root></div>";

class ResolverTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the resolver goes before the table it refers to,
  // and the fixture, which owns the packed bytes, goes last.
  ResolverTest() {
    fixture_.add("/index.html", kIndex)
        .add("/assets/index-abc123.js", "export const answer = 42;\n")
        .add("/assets/core.wasm", std::string("\0asm\1\0\0\0", 8))
        .add("/fonts/Cairo Regular.ttf", "font-bytes")
        .add("/robots.txt", "User-agent: *\n");
    site_ = fixture_.site();
    table_ = std::make_unique<SiteTable>(site_);
    resolver_ = std::make_unique<SiteResolver>(
        *table_, "default-src 'self'", [this](std::string_view line) { log_.emplace_back(line); });
  }

  SiteFixture fixture_;
  PackedSite site_;
  std::unique_ptr<SiteTable> table_;
  std::unique_ptr<SiteResolver> resolver_;
  std::vector<std::string> log_;
};

TEST_F(ResolverTest, ServesAnExactHitDecompressedWithItsType) {
  const auto response = resolver_->resolve("/assets/index-abc123.js");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "export const answer = 42;\n");
  // Headers are looked up without regard to case: the same header is found as "content-type" and
  // as "Content-Type".
  ASSERT_NE(response.header("content-type"), nullptr);
  EXPECT_EQ(*response.header("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(response.header("Content-Security-Policy"), nullptr) << "policy only on HTML";
  EXPECT_TRUE(log_.empty());
}

TEST_F(ResolverTest, RootAndEntryPageCarryThePolicy) {
  // The empty target, "/", the entry page itself and a root with a query all count as hits, so
  // none of them adds a log line.
  for (const char* target : {"/", "", "/index.html", "/?lang=ar"}) {
    SCOPED_TRACE(target);
    const auto response = resolver_->resolve(target);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, kIndex);
    ASSERT_NE(response.header("Content-Security-Policy"), nullptr);
    EXPECT_EQ(*response.header("Content-Security-Policy"), "default-src 'self'");
  }
  // gtest builds the failure message only when the check fails, so front() is called only on a
  // non-empty log.
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(ResolverTest, MissesFallBackToTheEntryPageAndAreLogged) {
  struct Case {
    const char* target;
    const char* logged_path;
  };
  // The logged path drops the query and the fragment, as "/menu/items#top" shows. A missing file
  // under /assets falls back to the entry page just like an app route.
  const Case cases[] = {
      {"/settings/brand", "/settings/brand"},
      {"/staff/payroll?month=2025-03", "/staff/payroll"},
      {"/menu/items#top", "/menu/items"},
      {"/assets/missing.js", "/assets/missing.js"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    // The log is cleared for each case so that exactly one line can be required per miss.
    log_.clear();
    const auto response = resolver_->resolve(c.target);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, kIndex);
    EXPECT_EQ(response.content_type, "text/html; charset=utf-8");
    EXPECT_NE(response.header("Content-Security-Policy"), nullptr);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], std::string("Asset `") + c.logged_path + "` not found; fallback to index.html");
  }
}

TEST_F(ResolverTest, QueryStringsAndEscapesAreNotPartOfTheLookup) {
  EXPECT_EQ(resolver_->resolve("/robots.txt?v=3").body, "User-agent: *\n");
  // The %20 is decoded to a space before lookup, matching "/fonts/Cairo Regular.ttf".
  EXPECT_EQ(resolver_->resolve("/fonts/Cairo%20Regular.ttf").body, "font-bytes");
  EXPECT_TRUE(log_.empty());
}

TEST_F(ResolverTest, WasmIsServedForStreamingCompilation) {
  const auto response = resolver_->resolve("/assets/core.wasm");
  EXPECT_EQ(response.content_type, "application/wasm");
  // All 8 bytes arrive, NULs included, so the body is passed through as binary.
  EXPECT_EQ(response.body.size(), 8u);
}

// The four entries fail in different ways: bytes that are not a brotli stream, a stream cut in
// half, a valid stream that claims 7 more bytes than it holds, and one that claims 7 fewer. Each
// must give a plain-text 500 whose body names the path, plus one log line.
TEST(ResolverCorruption, DamagedEntryIsReportedAndAnsweredWithAnError) {
  SiteFixture fixture;
  const std::string script = "console.log('a fairly long script body to compress');\n";
  std::string truncated = testing::brotli(script);
  truncated.resize(truncated.size() / 2);
  fixture.add("/index.html", "<p>entry</p>")
      .add_raw("/assets/garbage.js", "this is not brotli at all", 100)
      .add_raw("/assets/truncated.js", truncated, script.size())
      .add_raw("/assets/wrong-size.js", testing::brotli(script), script.size() + 7)
      .add_raw("/assets/longer.js", testing::brotli(script), script.size() - 7);
  const auto site = fixture.site();
  SiteTable table(site);
  std::vector<std::string> log;
  SiteResolver resolver(table, "p", [&](std::string_view line) { log.emplace_back(line); });
  for (const char* path : {"/assets/garbage.js", "/assets/truncated.js", "/assets/wrong-size.js",
                           "/assets/longer.js"}) {
    SCOPED_TRACE(path);
    log.clear();
    const auto response = resolver.resolve(path);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.content_type, "text/plain; charset=utf-8");
    EXPECT_NE(response.body.find(path), std::string::npos);
    ASSERT_EQ(log.size(), 1u);
    // rfind with start position 0 is a starts-with test; the text after "is corrupt" is left free.
    EXPECT_EQ(log[0].rfind(std::string("Packed asset `") + path + "` is corrupt", 0), 0u) << log[0];
  }
}

// With the entry page damaged, a miss logs the fallback notice first, then a second line when
// reading index.html fails, and the answer is 500.
TEST(ResolverCorruption, DamagedEntryPageFailsTheFallbackToo) {
  SiteFixture fixture;
  fixture.add_raw("/index.html", "\xff\xff\xff", 40);
  const auto site = fixture.site();
  SiteTable table(site);
  std::vector<std::string> log;
  SiteResolver resolver(table, "p", [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_EQ(resolver.resolve("/settings/brand").status, 500);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "Asset `/settings/brand` not found; fallback to index.html");
}

// A table is invalid without /index.html or with a path stored twice; for a repeat, error() names
// the path.
TEST(SiteTableCheck, RejectsTablesWithoutEntryPageOrWithRepeats) {
  SiteFixture no_entry;
  no_entry.add("/app.js", "x");
  const auto site1 = no_entry.site();
  EXPECT_FALSE(SiteTable(site1).valid());

  SiteFixture repeated;
  repeated.add("/index.html", "a").add("/a.js", "1").add("/a.js", "2");
  const auto site2 = repeated.site();
  SiteTable table(site2);
  EXPECT_FALSE(table.valid());
  EXPECT_NE(table.error().find("/a.js"), std::string::npos);
}

// Mapping goes by the last extension and ignores its case. A path with no extension, a trailing
// dot, or a dot only in a directory name gets application/octet-stream.
TEST(ContentTypes, ByExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-1a2b.js", "text/javascript; charset=utf-8"},
      {"/assets/index-1a2b.css", "text/css; charset=utf-8"},
      {"/assets/velmora_core.wasm", "application/wasm"},
      {"/fonts/Cairo-Regular.ttf", "font/ttf"},
      {"/fonts/cairo-arabic-400.woff2", "font/woff2"},
      {"/fonts/cairo-arabic-400.woff", "font/woff"},
      {"/logo.svg", "image/svg+xml"},
      {"/icons/128x128@2x.png", "image/png"},
      {"/favicon.ico", "image/x-icon"},
      {"/animations/loader.json", "application/json"},
      {"/robots.txt", "text/plain; charset=utf-8"},
      {"/llms.txt", "text/plain; charset=utf-8"},
      {"/index.md", "text/markdown; charset=utf-8"},
      {"/IMAGE.PNG", "image/png"},
      {"/no-extension", "application/octet-stream"},
      {"/strange.", "application/octet-stream"},
      {"/dir.v2/file", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

}  // namespace
}  // namespace velmora::host
