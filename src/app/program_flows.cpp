#include "app/program_flows.h"

ProgramFlows::ProgramFlows(TFmMain& main, TFmKey& editor, TFmHotKey& hotKeys, TFmAbout& about)
    : main_(main), editor_(editor), hotKeys_(hotKeys), about_(about) {
  main_.SBtnNew.OnClick = [this] { SBtnNewClick(); };
  main_.SBtnOpen.OnClick = [this] { SBtnOpenClick(); };
  main_.LblAbout.OnClick = [this] { LblAboutClick(); };
}

// The editor shows the group as it was last left; only its OK, which has compiled the grid
// and started a new run, leads on to the hotkeys.
void ProgramFlows::SBtnNewClick() {
  if (editor_.ShowModal() == ui::mrOk) {
    main_.DisarmLabels();
    hotKeys_.ShowModal();
  }
  main_.SetStayOnTop(true);
}

// The file is read into the hidden editor and compiled as it is, without the checks of the
// editor's OK. A file that cannot be read throws out of here before anything is compiled.
void ProgramFlows::SBtnOpenClick() {
  editor_.SBtnOpenClick();
  if (editor_.KeyFileLoaded()) {
    main_.DisarmLabels();
    editor_.CompileWithoutChecks();
    hotKeys_.ShowModal();
  }
  main_.SetStayOnTop(true);
}

void ProgramFlows::LblAboutClick() {
  about_.ShowModal();
  main_.SetStayOnTop(true);
}
