#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The phone around the game: vibration, web and store links, quit, version, log.
class Device {
 public:
  using LogFn = std::function<void(const std::string&)>;
  Device(std::string version, LogFn log) : version_(std::move(version)), log_(std::move(log)) {}
  virtual ~Device() = default;

  virtual void Vibrate(int64_t milliseconds);
  // Opens only https:// addresses and store pages ("market://details?id=<package>"); anything
  // else is refused with a log line. Returns whether the address was handed on.
  bool OpenURL(const std::string& url);
  static bool IsAllowedURL(const std::string& url);

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  const std::string& Version() const { return version_; }
  void Log(const std::string& line) const {
    if (log_) log_(line);
  }

  // What was asked of the device, for tests and the headless run.
  std::vector<int64_t> vibrations;
  std::vector<std::string> openedUrls;

 protected:
  virtual bool Open(const std::string& url);  // hands the address to the platform

 private:
  std::string version_;
  LogFn log_;
  bool quitRequested_ = false;
};

// Without a platform behind it: vibration and links are only recorded.
class HeadlessDevice : public Device {
 public:
  using Device::Device;

 protected:
  bool Open(const std::string&) override { return true; }
};

// Rumbles the game controllers (the phone's haptics where SDL offers them) and opens links
// with the desktop's handler.
class SdlDevice : public Device {
 public:
  using Device::Device;
  void Vibrate(int64_t milliseconds) override;

 protected:
  bool Open(const std::string& url) override;
};

}  // namespace engine
