#include "ui/combo_box.h"

#include <commctrl.h>

#include <utility>

#include "platform/win32_text.h"
#include "ui/dpi.h"

namespace ui {

ComboBox::ComboBox(WinControl& parent) : WinControl(&parent) {
  SetBackColor(SystemColor(COLOR_WINDOW));
  CreateSystemWindow("COMBOBOX",
                     WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | CBS_DROPDOWNLIST, 0);
  SetDropDownCount(dropDownCount_);
}

ComboBox::~ComboBox() = default;

void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  if (HandleAllocated()) AddItems();
}

void ComboBox::AddItems() {
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items_)
    SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
}

int ComboBox::ItemCount() const {
  return static_cast<int>(items_.size());
}

// The window's pick, which the user changes; the kept one while there is no window.
int ComboBox::ItemIndex() const {
  if (!HandleAllocated()) return itemIndex_;
  return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

void ComboBox::SetItemIndex(int index) {
  // As CB_SETCURSEL: an index outside the items picks none.
  itemIndex_ = index >= 0 && index < ItemCount() ? index : -1;
  if (HandleAllocated()) SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string ComboBox::Text() const {
  const int index = ItemIndex();
  if (index < 0) return {};
  if (!HandleAllocated()) return items_[index];
  const auto length = SendMessageW(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto got = SendMessageW(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index),
                                reinterpret_cast<LPARAM>(text.data()));
  return Utf8(std::wstring_view(text.data(), got > 0 ? static_cast<size_t>(got) : 0));
}

int ComboBox::ItemHeight() const {
  return static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
}

void ComboBox::SetItemHeight(int height) {
  itemHeight_ = height;
  if (!HandleAllocated()) return;
  SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, Scale(height));
  SizeDroppedList();
}

void ComboBox::ScaleToDpi() {
  WinControl::ScaleToDpi();
  if (itemHeight_ > 0) SetItemHeight(itemHeight_);
}

void ComboBox::SetDropDownCount(int count) {
  dropDownCount_ = count;
  if (!HandleAllocated()) return;
  // Common controls 6 count the rows; the classic control takes the height of the window
  // as created or sized, which SizeDroppedList gives it.
  SendMessageW(Handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(count), 0);
  SizeDroppedList();
}

void ComboBox::HandleCreated() {
  WinControl::HandleCreated();
  AddItems();
  if (itemIndex_ >= 0) SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
  if (itemHeight_ > 0) SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, Scale(itemHeight_));
  SetDropDownCount(dropDownCount_);
}

LRESULT ComboBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The dropped list asks the combo box itself for its colours; the field asks the parent.
  if (message == WM_CTLCOLORLISTBOX && IsWindowEnabled(Handle()))
    return Colors(reinterpret_cast<HDC>(wParam));
  return WinControl::OnMessage(message, wParam, lParam);
}

bool ComboBox::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) != CBN_SELCHANGE) return false;
      if (OnChange) OnChange();
      result = 0;
      return true;
    case WM_CTLCOLOREDIT:
      result = Colors(reinterpret_cast<HDC>(wParam));
      return true;
  }
  return false;
}

void ComboBox::Changed(Change change) {
  switch (change) {
    case Change::kBounds:
      SizeDroppedList();
      return;
    case Change::kFont:
      WinControl::Changed(change);
      SizeDroppedList();
      return;
    case Change::kColor:
      background_.Reset();
      break;
    default:
      break;
  }
  WinControl::Changed(change);
}

LRESULT ComboBox::Colors(HDC dc) {
  SetTextColor(dc, ToColorRef(Font().color));
  SetBkColor(dc, ToColorRef(BackColor()));
  if (!background_) background_.Reset(CreateSolidBrush(ToColorRef(BackColor())));
  return reinterpret_cast<LRESULT>(background_.Get());
}

// The window of a drop-down list is as high as its field; the height it is given is the
// field and the dropped list together.
void ComboBox::SizeDroppedList() {
  if (!HandleAllocated()) return;
  const int field =
      static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  const int height =
      field + SystemMetricForDpi(SM_CYEDGE, Dpi()) * 2 + dropDownCount_ * ItemHeight() + Scale(2);
  SetWindowPos(Handle(), nullptr, Left(), Top(), Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui
