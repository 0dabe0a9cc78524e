#pragma once
// Floats to text and back for the input files. The shortest text that reads back as the
// same float comes from std::to_chars where the standard library has it for floats; an
// older one (the browser build's) gets the same from printf and strtof.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

// What std::to_chars(v) writes: the shorter of the shortest fixed and the shortest scientific
// text that read back as `v`, fixed when they are as long.
inline std::string FormatFloatByPrintf(float v) {
  auto shortest = [v](const char* format, int most) {
    char buf[64];
    for (int digits = 0; digits <= most; ++digits) {
      std::snprintf(buf, sizeof buf, format, digits, static_cast<double>(v));
      if (std::strtof(buf, nullptr) == v) break;
    }
    return std::string(buf);
  };
  const std::string fixed = shortest("%.*f", 50);
  const std::string scientific = shortest("%.*e", 8);
  return scientific.size() < fixed.size() ? scientific : fixed;
}

// Reads a float the way std::from_chars does: no sign but '-', no spaces, no hex; a value
// too large or too small to hold is result_out_of_range.
inline std::from_chars_result ParseFloatByStrtof(const char* first, const char* last, float& value) {
  if (first == last || !(*first == '-' || *first == '.' || (*first >= '0' && *first <= '9'))) {
    return {first, std::errc::invalid_argument};
  }
  const char* digits = *first == '-' ? first + 1 : first;
  if (digits != last && digits + 1 != last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    value = digits == first ? 0.f : -0.f;  // from_chars reads the 0 and stops at the x
    return {digits + 1, std::errc()};
  }
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const float read = std::strtof(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc()};
}

inline std::string FormatFloat(float v) {
#if defined(__cpp_lib_to_chars)
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
#else
  return FormatFloatByPrintf(v);
#endif
}

inline std::from_chars_result ParseFloat(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return ParseFloatByStrtof(first, last, value);
#endif
}

}  // namespace engine
