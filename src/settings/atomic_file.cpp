/*
 * Writes a file through a temporary sibling made by mkstemp, so the final rename stays within one
 * directory. The write loop, fsync and close must all succeed before that rename. Each failure
 * path removes the temporary file and restores errno, so Fail reports the cause of the failing
 * call. ReadWholeFile reads in binary mode through the stream buffer.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace vortel {

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  std::string temp = path.string() + ".tmp-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return Fail(error, "cannot create a temporary file beside " + path.string());

  // Keep the permissions of the file we replace; new files get 0644.
  struct stat st {};
  // When the target does not exist yet, stat fails and the temporary file gets 0644 instead of the
  // 0600 that mkstemp creates it with.
  fchmod(fd, stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);

  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    // An interrupted write is retried, and a zero-byte write counts as a failure so the loop
    // cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // errno is saved because close and unlink may overwrite it before Fail reads it.
      const int saved = errno;
      close(fd);
      unlink(temp.c_str());
      errno = saved;
      return Fail(error, "cannot write " + path.string());
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    const int saved = errno;
    unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot write " + path.string());
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot replace " + path.string());
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

}  // namespace vortel
