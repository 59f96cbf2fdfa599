#include "app/about_window.h"

#include <windows.h>

#include "app/about_settings.h"

namespace {

FontInfo ArialFont(int32_t height, int32_t color, uint8_t style) {
  FontInfo font;
  font.name = "Arial";
  font.height = height;
  font.color = color;
  font.style = style;
  return font;
}

const FontInfo kNoticeFont = ArialFont(-11, ui::kGreen, FontInfo::kItalic);
const FontInfo kLinkFont = ArialFont(-11, ui::kBlue, FontInfo::kItalic | FontInfo::kUnderline);
const FontInfo kHoverFont = ArialFont(-11, ui::kYellow, FontInfo::kUnderline);

void PlaceLabel(ui::Label& label, int left, int top, const std::string& caption,
                const FontInfo& font) {
  label.SetFont(font);
  label.SetShowAccelChar(false);
  label.SetCaption(caption);
  label.SetPosition(left, top);
}

}  // namespace

TFmAbout::TFmAbout(ui::Desktop& desktop)
    : ui::Form("TFmAbout"),
      Panel1(*this),
      Image1(Panel1),
      Label1(Panel1),
      Label4(Panel1),
      Label2(Panel1),
      LabelHomePage(Panel1),
      Label3(Panel1),
      LabelEmail(Panel1),
      BtnOk(*this),
      desktop_(desktop) {
  Layout();
  LabelHomePage.OnClick = [this] { LabelHomePageClick(); };
  LabelEmail.OnClick = [this] { LabelEmailClick(); };
  for (ui::Label* link : {&LabelHomePage, &LabelEmail}) {
    link->OnMouseEnter = [this, link] { LabelHomePageMouseEnter(*link); };
    link->OnMouseLeave = [this, link] { LabelHomePageMouseLeave(*link); };
  }
  BtnOk.OnClick = [this] { BtnOkClick(); };
}

void TFmAbout::Layout() {
  SetDialogFrame("About", kClientWidth, kClientHeight);

  Panel1.SetDialogBevels();
  Panel1.SetSize(kClientWidth, 141);
  Panel1.SetAlign(ui::Alignment::kTop);
  Image1.SetBounds(16, 16, 48, 48);
  Image1.SetPicture(ui::Image::LoadPackedResource(L"ABOUT"));
  Image1.SetTransparent(true);

  PlaceLabel(Label1, 76, 20, "Strokewright V2.0",
             ArialFont(-16, ui::kRed, FontInfo::kBold | FontInfo::kItalic));
  PlaceLabel(Label4, 76, 56, kNotice, kNoticeFont);
  PlaceLabel(Label2, 76, 80, "HomePage:", kNoticeFont);
  PlaceLabel(LabelHomePage, 138, 80, HomePageUrl, kLinkFont);
  PlaceLabel(Label3, 76, 104, "E-mail:", kNoticeFont);
  PlaceLabel(LabelEmail, 138, 104, SupportEmail, kLinkFont);
  for (ui::Label* link : {&LabelHomePage, &LabelEmail}) {
    link->SetTransparent(true);
    link->SetCursor(ui::Cursor::kHandPoint);
  }

  BtnOk.SetBounds(92, 150, 80, 25);
  BtnOk.SetCaption("Ok");
  SetDefaultButton(&BtnOk);
}

void TFmAbout::LabelHomePageClick() {
  desktop_.ShellOpen(HomePageUrl, SW_SHOWMAXIMIZED);
}

void TFmAbout::LabelEmailClick() {
  desktop_.ShellOpen(std::string("mailto:") + SupportEmail, SW_SHOWMAXIMIZED);
}

void TFmAbout::LabelHomePageMouseEnter(ui::Label& sender) {
  sender.SetFont(kHoverFont);
}

void TFmAbout::LabelHomePageMouseLeave(ui::Label& sender) {
  sender.SetFont(kLinkFont);
}

void TFmAbout::BtnOkClick() {
  SetModalResult(ui::mrOk);
}
