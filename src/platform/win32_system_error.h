// The system's own words for a Win32 error code, for the end of an error message.
#pragma once

#include <windows.h>

#include <string>

// The text in UTF-8, without the line break it ends with; "System error N." where the
// system has none.
std::string SystemErrorText(DWORD error);
