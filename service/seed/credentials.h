#pragma once
// Passwords the service makes up (demo accounts, the first operator) are kept in
// one file of the data folder that only its owner can read, so a person who
// missed the first start can still sign in. They never go to standard output or
// the log; each start names the file.
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::seed {

struct Credential {
  std::string role;
  std::string email;
  std::string password;
};

std::filesystem::path credentials_file(const std::string& data_dir);
// Adds lines to the file, creating it owner-only. Throws when it cannot be written.
void remember_credentials(const std::string& data_dir, const std::vector<Credential>& credentials);

}  // namespace velmora::seed
