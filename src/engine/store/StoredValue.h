#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// One key's row as the store keeps it in memory. Set* calls write only an int (kind 1) or
// a string (kind 2); a hand-edited file may hold anything else, which reads then report
// instead of guessing.
struct StoredValue {
  long long kind = 0;
  bool isInt = false;  // intValue holds the row's whole number
  long long intValue = 0;
  bool isText = false;  // text holds the row's text
  std::string text;

  static StoredValue Int(int value) { return {1, true, value, false, {}}; }
  static StoredValue Text(std::string value) { return {2, false, 0, true, std::move(value)}; }
};

// One Set* or DeleteAll call on its way to the file: it lands whole or not at all.
struct StoreCall {
  bool deleteAll = false;  // every key goes; `values` is empty
  std::vector<std::pair<std::string, StoredValue>> values;
};

}  // namespace engine
