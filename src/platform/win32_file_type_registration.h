// The .swq file type of the current user (HKCU\Software\Classes), written only when the user
// asks with /register and removed with /unregister: the extension names the program's own
// class, "Strokewright keystroke file", with the program's icon and its Open command. Nothing
// else of the registry is touched: the extension's default value from before (a class it
// named, or a value of any other type) is kept in the program's class and given back by
// /unregister as it was, type and bytes; and the extension's key is deleted only when
// /register made it and nothing else has been put in it since.
#pragma once

#include <string>

inline constexpr char kKeystrokeFileExtension[] = ".swq";
inline constexpr char kKeystrokeFileClass[] = "Strokewright.KeystrokeFile";
inline constexpr char kKeystrokeFileTypeName[] = "Strokewright keystroke file";

// exePath: the program's full path, for the icon and the Open command. Throws the reason
// when a key or value cannot be written. Registering again is harmless.
void RegisterKeystrokeFileType(const std::string& exePath);
// Removes what RegisterKeystrokeFileType added; nothing registered is no failure. Throws the
// reason when a key or value cannot be removed.
void UnregisterKeystrokeFileType();
