#pragma once
// Answers every request of the web view for the host's own scheme from the packed table.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/packed_site.hpp"

namespace velmora::host {

struct SiteResponse {
  int status = 200;
  std::string reason = "OK";
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // includes Content-Type

  const std::string* header(std::string_view name) const;
};

using LogSink = std::function<void(std::string_view line)>;

class SiteResolver {
 public:
  SiteResolver(const SiteTable& table, std::string policy, LogSink log);

  // `target` is the request's path as the web view sent it, possibly with a query
  // or fragment and percent-escapes (e.g. "/staff/payroll?month=2025-03").
  SiteResponse resolve(std::string_view target) const;

  // Path normalisation used for the table lookup; exposed for the tests.
  static std::string lookup_path(std::string_view target);

 private:
  SiteResponse answer(const PackedEntry& entry) const;
  SiteResponse failure(int status, std::string_view reason, std::string_view text) const;

  const SiteTable& table_;
  std::string policy_;
  LogSink log_;
};

}  // namespace velmora::host
