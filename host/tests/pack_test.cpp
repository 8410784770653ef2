#include <gtest/gtest.h>

#include <algorithm>

#include "common/packed_site.hpp"
#include "pack/script_blocks.hpp"

namespace velmora::host {
namespace {

TEST(InlineScripts, FindsBlocksWithoutSrcOnly) {
  const std::string html = R"(<!doctype html><html><head>
<script>one()</script>
<SCRIPT type="module">two()</SCRIPT >
<script src="/assets/app.js"></script>
<script type="module" crossorigin src='/assets/x.js'></script>
<script data-src="x">three()</script>
<!-- <script>commented()</script> -->
<scripts>not a script</scripts>
<script
  nonce="a>b">four("</scr" + "ipt>")</script>
<script></script>
</head></html>)";
  const auto blocks = pack::inline_scripts(html);
  const std::vector<std::string> expected = {"one()", "two()", "three()",
                                              "four(\"</scr\" + \"ipt>\")", ""};
  EXPECT_EQ(blocks, expected);
}

TEST(InlineScripts, HashesTheTextAsTheBrowserSeesIt) {
  // The parser turns CR LF into LF before the script's text is hashed.
  const auto blocks = pack::inline_scripts("<script>a();\r\nb();\rc();</script>");
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0], "a();\nb();\nc();");
}

TEST(ScriptDigest, IsBase64Sha256) {
  // Reference values from `printf '%s' ... | openssl dgst -sha256 -binary | base64`.
  EXPECT_EQ(pack::script_digest(""), "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(pack::script_digest("alert('Hello, world.');"),
            "sha256-qznLcsROx4GACP2dm0UCKCzCG+HiZ1guq6ZZDob/Tng=");
}

// The fixture site is packed by the same build step as the dashboard.
TEST(PackedFixtureSite, HoldsEveryFileCompressedButNoTwins) {
  SiteTable table(embedded_site());
  ASSERT_TRUE(table.valid()) << table.error();
  for (const char* path : {"/index.html", "/assets/fixture.js", "/assets/fixture.css",
                           "/assets/answer.wasm", "/robots.txt"}) {
    SCOPED_TRACE(path);
    const auto* entry = table.find(path);
    ASSERT_NE(entry, nullptr);
    const auto unpacked = SiteTable::unpack(*entry);
    EXPECT_TRUE(unpacked.ok) << unpacked.error;
    EXPECT_EQ(unpacked.bytes.size(), entry->original_size);
  }
  EXPECT_EQ(table.find("/robots.txt.br"), nullptr);
  EXPECT_EQ(table.size(), 5u);
  EXPECT_EQ(table.find("/assets/answer.wasm")->content_type, "application/wasm");
}

TEST(PackedFixtureSite, DigestsCoverScriptFilesAndInlineBlocks) {
  SiteTable table(embedded_site());
  const auto digests = table.script_digests();
  const auto listed = [&](const std::string& digest) {
    return std::find(digests.begin(), digests.end(), digest) != digests.end();
  };
  const auto script = SiteTable::unpack(*table.find("/assets/fixture.js"));
  EXPECT_TRUE(listed(pack::script_digest(script.bytes)));
  const auto html = SiteTable::unpack(*table.find("/index.html"));
  const auto blocks = pack::inline_scripts(html.bytes);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_TRUE(listed(pack::script_digest(blocks[0])));
  EXPECT_EQ(digests.size(), 2u);
}

}  // namespace
}  // namespace velmora::host
