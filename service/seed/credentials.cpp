/*
 * Appends account passwords the service made up to accounts.txt in the data folder, and refuses to
 * write into that file if anyone but its owner could read it.
 */
#include "seed/credentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace velmora::seed {

std::filesystem::path credentials_file(const std::string& data_dir) {
  return std::filesystem::path(data_dir) / "accounts.txt";
}

void remember_credentials(const std::string& data_dir, const std::vector<Credential>& credentials) {
  if (credentials.empty()) return;
  auto file = credentials_file(data_dir);
  // O_NOFOLLOW makes the open fail when the file's last path part is a symlink, and O_APPEND keeps
  // earlier lines. The 0600 mode applies only when the file is created, so an existing file's mode
  // is checked below instead.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
  struct stat st {};
  // Any group or other permission bit makes ok false, so no line is written and the call throws.
  bool ok = ::fstat(fd, &st) == 0 && (st.st_mode & 077) == 0;
  if (ok && st.st_size == 0) {
    const std::string head = "# Accounts this service made, with the passwords it chose. Keep this file private.\n";
    ok = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
  }
  for (const auto& c : credentials) {
    if (!ok) break;
    std::string line = c.role + "\t" + c.email + "\t" + c.password + "\n";
    ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
  ok = ok && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write " + file.string() + " (it must be readable only by its owner)");
}

}  // namespace velmora::seed
