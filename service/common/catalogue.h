#pragma once
// The server API catalogue: every operation the dashboard may call, read from
// the shared contract file, and the matcher that turns a request into one.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class BodyKind { None, Json, Form };
enum class ParamType { Id, Kind, Date };

struct Operation {
  std::string method;
  std::string path;  // with {params}
  bool query = false;
  BodyKind body = BodyKind::None;
  std::string area;
  std::string section;
  bool stream = false;
  bool is_public = false;
  std::vector<std::string> segments;  // "{x}" marks a parameter
  std::map<std::string, ParamType> param_types;

  std::string key() const { return method + " " + path; }
};

struct Match {
  const Operation* op = nullptr;
  std::map<std::string, std::string> params;
};

class Catalogue {
 public:
  static Catalogue parse(std::string_view json_text);
  // The copy built into the executable.
  static const Catalogue& builtin();

  const std::vector<Operation>& operations() const { return ops_; }
  const std::string& prefix() const { return prefix_; }
  const Operation* find(std::string_view key) const;
  // nullopt when no operation has this method and path.
  std::optional<Match> match(std::string_view method, std::string_view path) const;
  std::size_t resource_count() const;

 private:
  // An operation's path as the matcher reads it: each segment either fixed
  // text or a typed parameter; `literal` has a bit per fixed segment, the
  // first segment highest, so the operation with more leading fixed segments
  // compares greater.
  struct Route {
    std::size_t op;  // index into ops_ (the catalogue may be moved)
    std::vector<std::optional<ParamType>> params;
    std::uint64_t literal = 0;
  };
  void index();

  std::string prefix_;
  std::vector<Operation> ops_;
  // By method and then by segment count.
  std::map<std::string, std::vector<std::vector<Route>>, std::less<>> routes_;
};

bool valid_param(ParamType type, std::string_view value);

}  // namespace velmora
