#include "ui/font_dialog.h"

#include <commdlg.h>

#include "ui/color.h"
#include "ui/dpi.h"
#include "ui/log_font.h"
#include "ui/system_function.h"

namespace ui {

// The dialog speaks the screen's pixels; the font keeps 96-DPI ones.
bool FontDialog::Execute(HWND owner) {
  const int screenDpi = ScreenDpi();
  LOGFONTW logFont = LogFontOf(font_);
  logFont.lfHeight = ScaleForDpi(logFont.lfHeight, screenDpi);
  const COLORREF color = ToColorRef(font_.color);
  CHOOSEFONTW choose = {};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.lpLogFont = &logFont;
  choose.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_EFFECTS;
  choose.rgbColors = color;
  static const auto chooseFont =
      SystemFunction<decltype(ChooseFontW)>("comdlg32.dll", "ChooseFontW");
  if (!chooseFont(&choose)) return false;
  // A system colour stays one while the user keeps it.
  const int32_t chosen =
      choose.rgbColors == color ? font_.color : static_cast<int32_t>(choose.rgbColors);
  font_ = FontAtDesignDpi(FontInfoOf(logFont, chosen), screenDpi);
  return true;
}

}  // namespace ui
