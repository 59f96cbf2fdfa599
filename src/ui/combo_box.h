// A system drop-down list (CBS_DROPDOWNLIST): the user picks one of its items and cannot
// type free text. The list drops down showing up to DropDownCount rows; the field and the
// list show the text in the font's colour on the control's colour (the window colour unless
// set). A pick by the user arrives as OnChange.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/gdi_object.h"
#include "ui/win_control.h"

namespace ui {

class ComboBox : public WinControl {
 public:
  explicit ComboBox(WinControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~ComboBox() override;

  void SetItems(std::vector<std::string> items);
  int ItemCount() const;

  // The picked item, -1 for none. Setting it does not raise OnChange.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The text of the picked item, empty for none.
  std::string Text() const;

  // Height of the rows of the list: in pixels; set as a 96-DPI number.
  int ItemHeight() const;
  void SetItemHeight(int height);
  // Most rows the dropped list shows before it scrolls.
  void SetDropDownCount(int count);

  std::function<void()> OnChange;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Changed(Change change) override;
  void ScaleToDpi() override;
  void HandleCreated() override;

 private:
  LRESULT Colors(HDC dc);
  void SizeDroppedList();
  // The items into the window's list.
  void AddItems();

  std::vector<std::string> items_;
  int itemIndex_ = -1;  // kept while there is no window

  int dropDownCount_ = 8;
  int itemHeight_ = 0;  // 96-DPI; 0: the system's
  GdiBrush background_;
};

}  // namespace ui
