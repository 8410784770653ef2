/*
 * Turns JSON case tables into VectorCase records and checks each one against the core's encoded
 * dispatcher. load_cases reads the .json files of one directory in sorted path order and passes
 * each entry of a file's `cases` list to read_case, which validates it and builds the expected
 * outcome text. mismatch then runs one case through call_encoded and compares strings exactly.
 * Malformed files and cases are collected as problem text, so one bad entry does not stop the rest
 * from loading.
 */
#include "tests/vector_runner.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <velmora/core/dispatch.hpp>

namespace velmora::core::testing {
namespace {

// Searches the fields in order and returns the first one with that name, or nullptr when none has
// it.
const Json* field(const Json& record, std::string_view name) {
  for (const auto& [key, value] : record.fields)
    if (key == name) return &value;
  return nullptr;
}

}  // namespace

std::optional<VectorCase> read_case(const Json& c, const std::string& file, std::string& problem) {
  VectorCase out;
  out.file = file;
  const Json* op = field(c, "op");
  const Json* name = field(c, "name");
  if (op == nullptr || op->kind != Json::Kind::text || name == nullptr || name->kind != Json::Kind::text) {
    problem = file + ": a case without `op` or `name`";
    return std::nullopt;
  }
  out.op = op->text;
  out.name = name->text;
  // `args` wins when both keys are present; it is re-serialized with write_json, while `args_text`
  // is passed through verbatim.
  if (const Json* args = field(c, "args")) {
    out.args_text = write_json(*args);
  } else if (const Json* text = field(c, "args_text"); text != nullptr && text->kind == Json::Kind::text) {
    out.args_text = text->text;
  } else {
    problem = file + ": " + out.name + ": no `args` or `args_text`";
    return std::nullopt;
  }
  // Each outcome key sets `expected` to a kind letter (v, n, r or f) followed by text; counting
  // them rejects a case with none or several, e.g. `value` together with `null: true` gives 2.
  int outcomes = 0;
  if (const Json* v = field(c, "value")) {
    out.expected = "v" + write_json(*v);
    ++outcomes;
  }
  if (const Json* v = field(c, "value_text"); v != nullptr && v->kind == Json::Kind::text) {
    out.expected = "v" + v->text;
    ++outcomes;
  }
  // `null` counts only as the boolean true; `null: false` adds no outcome.
  if (const Json* v = field(c, "null"); v != nullptr && v->kind == Json::Kind::boolean && v->boolean) {
    out.expected = "n";
    ++outcomes;
  }
  if (const Json* v = field(c, "refusal")) {
    out.expected = "r" + write_json(*v);
    ++outcomes;
  }
  if (const Json* v = field(c, "failure"); v != nullptr && v->kind == Json::Kind::text) {
    out.expected = "f" + v->text;
    ++outcomes;
  }
  if (outcomes != 1) {
    problem = file + ": " + out.name + ": needs exactly one expected outcome";
    return std::nullopt;
  }
  return out;
}

std::vector<VectorCase> load_cases(const std::string& directory, std::vector<std::string>& problems) {
  std::vector<std::filesystem::path> files;
  // Directory order is unspecified, so the paths are sorted to load cases and report problems in
  // the same order on every run.
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<VectorCase> cases;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string file = path.filename().string();
    const auto document = parse_json(buffer.str());
    // A file that fails to parse or lacks a `cases` list is reported once and none of its cases
    // are read.
    const Json* list = document ? field(*document, "cases") : nullptr;
    if (list == nullptr || list->kind != Json::Kind::list) {
      problems.push_back(file + ": not a case table");
      continue;
    }
    for (const Json& c : list->items) {
      std::string problem;
      if (auto vc = read_case(c, file, problem)) cases.push_back(std::move(*vc));
      else problems.push_back(problem);
    }
  }
  return cases;
}

std::optional<std::string> mismatch(const VectorCase& c) {
  const std::string actual = call_encoded(c.op, c.args_text);
  // Any difference, even one character, produces a report with file, operation, name, arguments,
  // expected and actual text.
  if (actual == c.expected) return std::nullopt;
  return c.file + ": " + c.op + ": " + c.name + "\n  arguments " + c.args_text + "\n  expected  " + c.expected +
         "\n  actual    " + actual;
}

}  // namespace velmora::core::testing
