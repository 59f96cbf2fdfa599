#include "platform/win32_file_type_registration.h"

#include <windows.h>
#include <shlobj.h>

#include <stdexcept>

#include "base/user_error.h"
#include "platform/win32_registry_key.h"
#include "platform/win32_system_error.h"
#include "platform/win32_text.h"

namespace {

constexpr char kClassesRoot[] = "Software\\Classes";
// Values of the program's class that remember what /register found: the extension's default
// value before, of whatever type and bytes it was, and whether the extension's key was new.
constexpr char kPreviousClass[] = "StrokewrightPreviousClass";
constexpr char kExtensionCreated[] = "StrokewrightCreatedExtension";

// The extension's default value names the program's class, as /register writes it (a string
// with or without its terminating zeros).
bool NamesOurClass(const RegistryValue& value) {
  return StringOf(value) == std::string(kKeystrokeFileClass);
}

// Explorer reads the associations again.
void AssociationsChanged() {
  SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace

void RegisterKeystrokeFileType(const std::string& exePath) {
  RegistryKey classes = RegistryKey::Create(HKEY_CURRENT_USER, kClassesRoot);
  RegistryKey extension = RegistryKey::Create(classes.Get(), kKeystrokeFileExtension);
  RegistryKey type = RegistryKey::Create(classes.Get(), kKeystrokeFileClass);
  const std::optional<RegistryValue> previous = extension.ReadValue("");
  if (previous && !NamesOurClass(*previous)) type.WriteValue(kPreviousClass, *previous);
  if (extension.Created()) type.WriteDword(kExtensionCreated, 1);

  type.WriteString("", kKeystrokeFileTypeName);
  RegistryKey::Create(type.Get(), "DefaultIcon").WriteString("", "\"" + exePath + "\",0");
  RegistryKey::Create(type.Get(), "shell\\open\\command")
      .WriteString("", "\"" + exePath + "\" \"%1\"");
  extension.WriteString("", kKeystrokeFileClass);
  AssociationsChanged();
}

void UnregisterKeystrokeFileType() {
  std::optional<RegistryKey> classes = RegistryKey::Open(HKEY_CURRENT_USER, kClassesRoot);
  if (!classes) return;
  std::optional<RegistryValue> previous;
  bool extensionCreated = false;
  if (std::optional<RegistryKey> type = RegistryKey::Open(classes->Get(), kKeystrokeFileClass)) {
    previous = type->ReadValue(kPreviousClass);
    extensionCreated = type->ReadDword(kExtensionCreated).value_or(0) == 1;
  }
  if (std::optional<RegistryKey> extension =
          RegistryKey::Open(classes->Get(), kKeystrokeFileExtension)) {
    if (extension->ReadString("") == std::string(kKeystrokeFileClass)) {
      if (previous)
        extension->WriteValue("", *previous);
      else
        extension->DeleteValue("");
    }
    const bool remove = extensionCreated && extension->Empty();
    extension.reset();
    if (remove) {
      const LONG error = RegDeleteKeyW(classes->Get(), Wide(kKeystrokeFileExtension).c_str());
      if (error != ERROR_SUCCESS && error != ERROR_FILE_NOT_FOUND)
        throw UserError("Cannot delete the registry key \"" + std::string(kKeystrokeFileExtension) +
                        "\". " + SystemErrorText(error));
    }
  }
  const LONG error = RegDeleteTreeW(classes->Get(), Wide(kKeystrokeFileClass).c_str());
  if (error != ERROR_SUCCESS && error != ERROR_FILE_NOT_FOUND)
    throw UserError("Cannot delete the registry key \"" + std::string(kKeystrokeFileClass) +
                    "\". " + SystemErrorText(error));
  AssociationsChanged();
}
