#include "common/policy.hpp"

namespace velmora::host {
namespace {

// The custom scheme as a source expression ("velmora:") admits every URL of that scheme;
// 'self' alone does not match custom schemes in every engine.
std::string scheme_source(std::string_view origin) {
  const auto colon = origin.find(':');
  return std::string(colon == std::string_view::npos ? origin : origin.substr(0, colon + 1));
}

class Directive {
 public:
  explicit Directive(std::string_view name) : text_(name) {}
  Directive& add(std::string_view source) {
    if (source.empty()) return *this;
    // Repeated sources (say the API on the service host) are legal but noisy.
    const std::string needle = " " + std::string(source);
    if ((text_ + " ").find(needle + " ") != std::string::npos) return *this;
    text_ += needle;
    return *this;
  }
  template <class Range>
  Directive& add_all(const Range& sources) {
    for (const auto& source : sources) add(source);
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

std::string build_content_security_policy(const PolicySettings& s,
                                          std::span<const std::string_view> digests) {
  const std::string app = scheme_source(s.app_origin);
  const std::string service = s.service_host.empty() ? "" : "https://" + s.service_host;

  Directive default_src("default-src");
  default_src.add("'self'").add(app);

  Directive img_src("img-src");
  img_src.add("'self'").add("data:").add("https:").add(app).add("blob:");

  Directive style_src("style-src");
  style_src.add("'self'").add("'unsafe-inline'");

  Directive font_src("font-src");
  font_src.add("'self'").add("data:");

  Directive script_src("script-src");
  script_src.add("'self'").add("'unsafe-inline'").add("'unsafe-eval'").add_all(s.map_script_hosts);
  // With any digest listed, engines ignore 'unsafe-inline' for scripts: only the inline
  // blocks that were packed with the site can run.
  for (const auto digest : digests) script_src.add("'" + std::string(digest) + "'");

  Directive connect_src("connect-src");
  connect_src.add("'self'").add(app).add(service).add(s.api_origin)
      .add_all(s.map_api_hosts).add_all(s.tile_hosts);

  Directive worker_src("worker-src");
  worker_src.add("'self'").add("blob:");

  std::string policy;
  for (const auto* d : {&default_src, &img_src, &style_src, &font_src, &script_src, &connect_src,
                        &worker_src}) {
    if (!policy.empty()) policy += "; ";
    policy += d->text();
  }
  return policy;
}

}  // namespace velmora::host
