#pragma once
// A folder tree whose full path is longer than the system lets a path be (PATH_MAX), with one
// file at the bottom. Only relative steps (mkdirat, openat) can make or remove it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testing_support {

class DeepFolder {
 public:
  // Below `root` (which must exist), ending in a file named `fileName` holding `text`.
  DeepFolder(const std::string& root, const std::string& fileName, const std::string& text)
      : root_(root), file_(fileName) {
    int fd = open(root.c_str(), O_DIRECTORY | O_RDONLY);
    for (int i = 0; i < kLevels && fd >= 0; ++i) {
      mkdirat(fd, step_.c_str(), 0700);
      int next = openat(fd, step_.c_str(), O_DIRECTORY | O_RDONLY);
      close(fd);
      fd = next;
    }
    if (fd < 0) return;
    int f = openat(fd, fileName.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    if (f >= 0) {
      made_ = write(f, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      close(f);
    }
    close(fd);
  }
  ~DeepFolder() {
    // walk down keeping every level open, then remove bottom-up
    std::vector<int> fds{open(root_.c_str(), O_DIRECTORY | O_RDONLY)};
    for (int i = 0; i < kLevels && fds.back() >= 0; ++i)
      fds.push_back(openat(fds.back(), step_.c_str(), O_DIRECTORY | O_RDONLY));
    if (fds.back() >= 0) unlinkat(fds.back(), file_.c_str(), 0);
    for (size_t i = fds.size() - 1; i > 0; --i) {
      if (fds[i] >= 0) close(fds[i]);
      if (fds[i - 1] >= 0) unlinkat(fds[i - 1], step_.c_str(), AT_REMOVEDIR);
    }
    if (fds[0] >= 0) close(fds[0]);
  }
  bool Made() const { return made_; }
  // The first folder below root: the top of the tree.
  const std::string& Top() const { return step_; }

 private:
  static constexpr int kLevels = 22;  // 22 x 201 characters: past the 4096 of PATH_MAX
  std::string root_, file_;
  std::string step_ = std::string(200, 'd');
  bool made_ = false;
};

}  // namespace testing_support
