// An open registry key, closed when it goes: created or opened under a parent key, its
// values read, written and deleted (as strings, numbers, or as they are, of any type), and
// whether it is empty. Failures throw the system's reason. Key names, value names and string
// values are UTF-8 here and UTF-16 in the registry.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win32_handles.h"

// A value as the registry holds it: its type (REG_SZ, REG_EXPAND_SZ, REG_DWORD...) and its
// bytes, whatever they are (a string's in UTF-16).
struct RegistryValue {
  DWORD type = REG_NONE;
  std::string bytes;
  bool operator==(const RegistryValue&) const = default;
};

// The text of a REG_SZ value, without the zeros at its end however many were stored; nothing
// for a value of another type.
std::optional<std::string> StringOf(const RegistryValue& value);

class RegistryKey {
 public:
  // Creates the key, or opens it when it exists; created() then tells which.
  static RegistryKey Create(HKEY parent, const std::string& subKey);
  // Opens the key for reading and writing; nothing when it does not exist.
  static std::optional<RegistryKey> Open(HKEY parent, const std::string& subKey);

  HKEY Get() const { return key_.Get(); }
  bool Created() const { return created_; }

  // A string value ("" names the key's default value); nothing when it is absent or not
  // a string.
  std::optional<std::string> ReadString(const std::string& name) const;
  void WriteString(const std::string& name, const std::string& value);
  std::optional<DWORD> ReadDword(const std::string& name) const;
  void WriteDword(const std::string& name, DWORD value);
  // The value of any type as it is; nothing when it is absent.
  std::optional<RegistryValue> ReadValue(const std::string& name) const;
  void WriteValue(const std::string& name, const RegistryValue& value);
  // Deleting a value that is absent is no failure.
  void DeleteValue(const std::string& name);
  // No values, the default value included, and no subkeys.
  bool Empty() const;

 private:
  RegistryKey(HKEY key, bool created) : key_(key), created_(created) {}

  RegistryKeyHandle key_;
  bool created_;
};
