#pragma once
// Answers kept in memory until a write to their group. Writers call
// invalidate() after their commit; readers take the generation before they
// read, so an answer read from an older snapshot can never be stored as current.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace velmora {

template <class V>
class ReadCache {
 public:
  std::uint64_t generation(const std::string& group) {
    std::lock_guard lk(mu_);
    return groups_[group].generation;
  }
  void invalidate(const std::string& group) {
    std::lock_guard lk(mu_);
    auto& g = groups_[group];
    ++g.generation;
    g.entries.clear();
  }
  void invalidate_all() {
    std::lock_guard lk(mu_);
    for (auto& [_, g] : groups_) {
      ++g.generation;
      g.entries.clear();
    }
  }
  std::shared_ptr<const V> get(const std::string& group, const std::string& key) {
    std::lock_guard lk(mu_);
    auto& g = groups_[group];
    auto it = g.entries.find(key);
    if (it == g.entries.end() || it->second.first != g.generation) return nullptr;
    return it->second.second;
  }
  void put(const std::string& group, const std::string& key, std::uint64_t generation, std::shared_ptr<const V> value) {
    std::lock_guard lk(mu_);
    auto& g = groups_[group];
    if (generation == g.generation) g.entries[key] = {generation, std::move(value)};
  }

 private:
  struct Group {
    std::uint64_t generation = 0;
    std::map<std::string, std::pair<std::uint64_t, std::shared_ptr<const V>>> entries;
  };
  std::mutex mu_;
  std::map<std::string, Group> groups_;
};

}  // namespace velmora
