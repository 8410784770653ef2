#pragma once
// The error envelope every failure answers with: code, error, error_ar, message, vars.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace velmora {

using json = nlohmann::json;

class ApiError : public std::runtime_error {
 public:
  ApiError(int status, std::string code, std::string error, std::string error_ar = {},
           json vars = json::object())
      : std::runtime_error(error),
        status_(status),
        code_(std::move(code)),
        error_(std::move(error)),
        error_ar_(std::move(error_ar)),
        vars_(std::move(vars)) {}

  int status() const { return status_; }
  const std::string& code() const { return code_; }
  json envelope() const;

 private:
  int status_;
  std::string code_;
  std::string error_;
  std::string error_ar_;
  json vars_;
};

// The usual refusals, with sentences in both languages.
namespace errors {
ApiError bad_request(const std::string& detail, json vars = json::object());
ApiError invalid_json();
ApiError unauthorized(const std::string& detail = "sign in to continue");
ApiError forbidden(const std::string& detail = "you don't have permission to do this");
ApiError missing_permission(const std::string& key);
ApiError not_found(const std::string& detail = "no such record");
ApiError unknown_endpoint();
ApiError not_implemented();
ApiError too_large(std::size_t limit);
ApiError rate_limited(int retry_after_seconds);
ApiError conflict(const std::string& code, const std::string& detail, json vars = json::object());
ApiError internal();
// The database cannot be reached just now.
ApiError unavailable();
// A field outside its allowed range, in the shape the dashboard's resolver reads.
ApiError out_of_range(const std::string& field, double min, double max);
ApiError required(const std::string& field);
}  // namespace errors

json envelope_for_status(int status);

}  // namespace velmora
