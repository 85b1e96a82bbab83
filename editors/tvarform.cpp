#include "editors/tvarform.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editors/object_names.h"
#include "ui/frame_canvas_font.h"
#include "ui/texts.h"

namespace tavo::editors {

TVarForm::TVarForm(ui::FrameCanvasFont& frame, QWidget* parent)
    : FormulaDialog(frame, false, parent),
      NameLabel(nameLabel_),
      TenYeuTo(nameBox_),
      VarLabel(varLabel_),
      TenBien(varBox_),
      OrderLabel(orderLabel_),
      STT(orderBox_),
      GroupBox1(groupBox_),
      Formula(formulaLabel_),
      CongThuc(formulaBox_),
      FunctionLabel(functionLabel_),
      HamSo(functionList_),
      InfluencedByLabel(influencedByLabel_),
      BiTDBoiBox(influencedByList_),
      InfluenceOnLabel(influenceOnLabel_),
      TacDongLen(influenceOnList_),
      OKBttn(okButton_) {
    nameParts({{this, "TVarForm"},
               {NameLabel, "NameLabel"},
               {TenYeuTo, "TenYeuTo"},
               {VarLabel, "VarLabel"},
               {TenBien, "TenBien"},
               {OrderLabel, "OrderLabel"},
               {STT, "STT"},
               {GroupBox1, "GroupBox1"},
               {Formula, "Formula"},
               {CongThuc, "CongThuc"},
               {FunctionLabel, "FunctionLabel"},
               {HamSo, "HamSo"},
               {InfluencedByLabel, "InfluencedByLabel"},
               {BiTDBoiBox, "BiTDBoiBox"},
               {InfluenceOnLabel, "InfluenceOnLabel"},
               {TacDongLen, "TacDongLen"},
               {OKBttn, "OKBttn"}});
    setCaptions();
}

void TVarForm::setCaptions() {
    const ui::VarFormTexts& t = frame_.texts().elementEditors.var;
    setWindowTitle(t.Caption);
    NameLabel->setText(t.NameLabel);
    VarLabel->setText(t.VarLabel);
    OrderLabel->setText(t.OrderLabel);
    Formula->setText(t.Formula);
    FunctionLabel->setText(t.FunctionLabel);
    InfluencedByLabel->setText(t.InfluencedByLabel);
    InfluenceOnLabel->setText(t.InfluenceOnLabel);
    OKBttn->setText(t.OKBttn);
}

}  // namespace tavo::editors
