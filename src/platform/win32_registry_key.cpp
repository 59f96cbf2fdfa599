#include "platform/win32_registry_key.h"

#include <stdexcept>
#include <utility>

#include "base/user_error.h"
#include "platform/win32_system_error.h"
#include "platform/win32_text.h"

namespace {

[[noreturn]] void ThrowRegistryError(const char* what, const std::string& name, LONG error) {
  throw UserError(std::string(what) + " \"" + name + "\". " + SystemErrorText(error));
}

}  // namespace

std::optional<std::string> StringOf(const RegistryValue& value) {
  if (value.type != REG_SZ) return std::nullopt;
  // A string's characters start on a four-byte boundary, in its heap block or inside it.
  std::wstring_view text(reinterpret_cast<const wchar_t*>(value.bytes.data()),
                         value.bytes.size() / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
  return Utf8(text);
}

RegistryKey RegistryKey::Create(HKEY parent, const std::string& subKey) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  const LONG error =
      RegCreateKeyExW(parent, Wide(subKey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_WRITE, nullptr, &key, &disposition);
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot create the registry key", subKey, error);
  return RegistryKey(key, disposition == REG_CREATED_NEW_KEY);
}

std::optional<RegistryKey> RegistryKey::Open(HKEY parent, const std::string& subKey) {
  HKEY key = nullptr;
  const LONG error = RegOpenKeyExW(parent, Wide(subKey).c_str(), 0, KEY_READ | KEY_WRITE, &key);
  if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot open the registry key", subKey, error);
  return RegistryKey(key, false);
}

std::optional<std::string> RegistryKey::ReadString(const std::string& name) const {
  const std::optional<RegistryValue> value = ReadValue(name);
  return value ? StringOf(*value) : std::nullopt;
}

void RegistryKey::WriteString(const std::string& name, const std::string& value) {
  const std::wstring text = Wide(value);
  WriteValue(name, {REG_SZ, std::string(reinterpret_cast<const char*>(text.c_str()),
                                        (text.size() + 1) * sizeof(wchar_t))});
}

std::optional<DWORD> RegistryKey::ReadDword(const std::string& name) const {
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegQueryValueExW(key_.Get(), Wide(name).c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      type != REG_DWORD)
    return std::nullopt;
  return value;
}

void RegistryKey::WriteDword(const std::string& name, DWORD value) {
  WriteValue(name, {REG_DWORD, std::string(reinterpret_cast<const char*>(&value), sizeof value)});
}

std::optional<RegistryValue> RegistryKey::ReadValue(const std::string& name) const {
  const std::wstring wideName = Wide(name);
  // The value may grow between the two calls: then ask again with the new size.
  for (;;) {
    RegistryValue value;
    DWORD size = 0;
    if (RegQueryValueExW(key_.Get(), wideName.c_str(), nullptr, &value.type, nullptr, &size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    value.bytes.resize(size);
    const LONG error = RegQueryValueExW(key_.Get(), wideName.c_str(), nullptr, &value.type,
                                        reinterpret_cast<BYTE*>(value.bytes.data()), &size);
    if (error == ERROR_MORE_DATA) continue;
    if (error != ERROR_SUCCESS) return std::nullopt;
    value.bytes.resize(size);
    return value;
  }
}

void RegistryKey::WriteValue(const std::string& name, const RegistryValue& value) {
  const LONG error = RegSetValueExW(key_.Get(), Wide(name).c_str(), 0, value.type,
                                    reinterpret_cast<const BYTE*>(value.bytes.data()),
                                    static_cast<DWORD>(value.bytes.size()));
  if (error != ERROR_SUCCESS) ThrowRegistryError("Cannot write the registry value", name, error);
}

void RegistryKey::DeleteValue(const std::string& name) {
  const LONG error = RegDeleteValueW(key_.Get(), Wide(name).c_str());
  if (error != ERROR_SUCCESS && error != ERROR_FILE_NOT_FOUND)
    ThrowRegistryError("Cannot delete the registry value", name, error);
}

bool RegistryKey::Empty() const {
  DWORD subKeys = 0;
  DWORD values = 0;
  if (RegQueryInfoKeyW(key_.Get(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                       nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return false;
  return subKeys == 0 && values == 0;
}
