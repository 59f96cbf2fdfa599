// The system's Open and Save dialogs (GetOpenFileNameW, GetSaveFileNameW) with one filter
// entry, a default extension, a folder to start in and the dialog's option flags; the
// dialogs keep the system's own titles. Texts and paths are UTF-8.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

namespace ui {

class FileDialog {
 public:
  enum class Kind { kOpen, kSave };

  FileDialog(Kind kind, DWORD options) : kind_(kind), options_(options) {}

  // The one filter entry: what the user reads, and the pattern ("*.swq").
  void SetFilter(const std::string& description, const std::string& pattern);
  // Added to a name typed without an extension, without its dot ("swq").
  void SetDefaultExt(const std::string& extension) { defaultExt_ = extension; }
  void SetInitialDir(const std::string& folder) { initialDir_ = folder; }

  // Shows the dialog modally over owner, starting in the initial folder with no name filled
  // in; true when the user chose a file, whose full path FileName() then gives. A cancelled
  // dialog leaves FileName() as it was.
  bool Execute(HWND owner);
  const std::string& FileName() const { return fileName_; }

 private:
  Kind kind_;
  DWORD options_;
  // Description and pattern, each closed by a null, and a null after the last.
  std::string filter_;
  std::string defaultExt_;
  std::string initialDir_;
  std::string fileName_;
};

}  // namespace ui
