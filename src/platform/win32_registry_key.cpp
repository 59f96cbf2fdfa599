#include "platform/win32_registry_key.h"

#include <stdexcept>
#include <utility>

#include "base/user_error.h"
#include "platform/win32_system_error.h"

namespace {

[[noreturn]] void ThrowRegistryError(const char* what, const std::string& name, LONG error) {
  throw UserError(std::string(what) + " \"" + name + "\". " + SystemErrorText(error));
}

}  // namespace

RegistryKey RegistryKey::Create(HKEY parent, const std::string& subKey) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  const LONG error = RegCreateKeyExA(parent, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_READ | KEY_WRITE, nullptr, &key, &disposition);
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot create the registry key", subKey, error);
  return RegistryKey(key, disposition == REG_CREATED_NEW_KEY);
}

std::optional<RegistryKey> RegistryKey::Open(HKEY parent, const std::string& subKey) {
  HKEY key = nullptr;
  const LONG error = RegOpenKeyExA(parent, subKey.c_str(), 0, KEY_READ | KEY_WRITE, &key);
  if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot open the registry key", subKey, error);
  return RegistryKey(key, false);
}

std::optional<std::string> RegistryKey::ReadString(const std::string& name) const {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key_.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  std::string value(size, '\0');
  if (RegQueryValueExA(key_.Get(), name.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  value.resize(size);
  while (!value.empty() && value.back() == '\0') value.pop_back();
  return value;
}

void RegistryKey::WriteString(const std::string& name, const std::string& value) {
  const LONG error = RegSetValueExA(key_.Get(), name.c_str(), 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(value.c_str()),
                                    static_cast<DWORD>(value.size() + 1));
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot write the registry value", name, error);
}

std::optional<DWORD> RegistryKey::ReadDword(const std::string& name) const {
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegQueryValueExA(key_.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                       &size) != ERROR_SUCCESS ||
      type != REG_DWORD)
    return std::nullopt;
  return value;
}

void RegistryKey::WriteDword(const std::string& name, DWORD value) {
  const LONG error = RegSetValueExA(key_.Get(), name.c_str(), 0, REG_DWORD,
                                    reinterpret_cast<const BYTE*>(&value), sizeof value);
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot write the registry value", name, error);
}

std::optional<RegistryValue> RegistryKey::ReadValue(const std::string& name) const {
  // The value may grow between the two calls: then ask again with the new size.
  for (;;) {
    RegistryValue value;
    DWORD size = 0;
    if (RegQueryValueExA(key_.Get(), name.c_str(), nullptr, &value.type, nullptr, &size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    value.bytes.resize(size);
    const LONG error = RegQueryValueExA(key_.Get(), name.c_str(), nullptr, &value.type,
                                        reinterpret_cast<BYTE*>(value.bytes.data()), &size);
    if (error == ERROR_MORE_DATA) continue;
    if (error != ERROR_SUCCESS) return std::nullopt;
    value.bytes.resize(size);
    return value;
  }
}

void RegistryKey::WriteValue(const std::string& name, const RegistryValue& value) {
  const LONG error = RegSetValueExA(key_.Get(), name.c_str(), 0, value.type,
                                    reinterpret_cast<const BYTE*>(value.bytes.data()),
                                    static_cast<DWORD>(value.bytes.size()));
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot write the registry value", name, error);
}

void RegistryKey::DeleteValue(const std::string& name) {
  const LONG error = RegDeleteValueA(key_.Get(), name.c_str());
  if (error != ERROR_SUCCESS && error != ERROR_FILE_NOT_FOUND)
    ThrowRegistryError("Cannot delete the registry value", name, error);
}

bool RegistryKey::Empty() const {
  DWORD subKeys = 0;
  DWORD values = 0;
  if (RegQueryInfoKeyA(key_.Get(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                       nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return false;
  return subKeys == 0 && values == 0;
}
