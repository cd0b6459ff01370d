#pragma once
// velmora-print's options, declared once: the command line is parsed from
// this table, --help lists it, and the composition reads what was given by
// the same names.
#include <map>
#include <string>
#include <vector>

namespace velmora {

struct OptionInfo {
  const char* Name;         // the long name, without "--"
  const char* ShortName;    // one letter, or "" for none
  const char* Description;  // as --help shows it
  const char* ValueName;    // "" for an option that takes no value
};

// In the order --help lists them.
const std::vector<OptionInfo>& PrintOptions();

// The options given, by long name, each with its values in the order given
// (an option without a value has one empty value per use).
class GivenOptions {
 public:
  GivenOptions() = default;
  GivenOptions(std::initializer_list<std::pair<const std::string, std::vector<std::string>>> given)
      : values_(given) {}

  void Add(const std::string& name, const std::string& value);
  bool Has(const std::string& name) const;
  // The last value given, or "" when the option was not given.
  std::string Value(const std::string& name) const;
  std::vector<std::string> Values(const std::string& name) const;
  // Sets the option to this one value, or takes it away when value is null.
  void Set(const std::string& name, const std::string* value);

 private:
  std::map<std::string, std::vector<std::string>> values_;
};

}  // namespace velmora
