#pragma once
// Failures raised by the platform layer. Event handlers never catch them; the
// application shows them in an error box (see application.h).
#include <stdexcept>
#include <string>

class EPlatformError : public std::runtime_error {
 public:
  explicit EPlatformError(const std::string& message) : std::runtime_error(message) {}
};

// The failure of an indexed read outside a text list.
class EListError : public EPlatformError {
 public:
  explicit EListError(int index);
};
