// The About box FmAbout: the program's name and version, a notice line, and two links, the
// home page and the support e-mail address, which open through the shell in a maximised
// window. Under the mouse a link turns yellow and upright; it is blue and italic otherwise.
// Its Ok is the default button, so Enter closes it.
#pragma once

#include <string>

#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

class TFmAbout : public ui::Form {
 public:
  static constexpr int kClientWidth = 266;
  static constexpr int kClientHeight = 178;
  static constexpr char kNotice[] = "Freeware, without any warranty.";

  // The links open through desktop, which must outlive the box.
  explicit TFmAbout(ui::Desktop& desktop);

  void LabelHomePageClick();
  void LabelEmailClick();
  void LabelHomePageMouseEnter(ui::Label& sender);
  void LabelHomePageMouseLeave(ui::Label& sender);
  void BtnOkClick();

  ui::Panel Panel1;
  ui::Image Image1;
  ui::Label Label1;
  ui::Label Label4;
  ui::Label Label2;
  ui::Label LabelHomePage;
  ui::Label Label3;
  ui::Label LabelEmail;
  ui::Button BtnOk;

 private:
  void Layout();

  ui::Desktop& desktop_;
};
