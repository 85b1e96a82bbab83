#include "editors/tstateform.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editors/object_names.h"
#include "ui/frame_canvas_font.h"
#include "ui/texts.h"

namespace tavo::editors {

TstateForm::TstateForm(ui::FrameCanvasFont& frame, QWidget* parent)
    : FormulaDialog(frame, true, parent),
      ElementName(nameLabel_),
      TenYeuTo(nameBox_),
      VarName(varLabel_),
      TenBien(varBox_),
      InitValue(initialLabel_),
      Giatribandau(initialBox_),
      Order(orderLabel_),
      STT(orderBox_),
      GroupBox1(groupBox_),
      Changerate(formulaLabel_),
      Congthuc(formulaBox_),
      ElementFunction(functionLabel_),
      HamSo(functionList_),
      InfluencedBy(influencedByLabel_),
      BiTDboiBox(influencedByList_),
      InfluenceOn(influenceOnLabel_),
      Tacdonglen(influenceOnList_),
      OKBttn(okButton_) {
    nameParts({{this, "TstateForm"},
               {ElementName, "ElementName"},
               {TenYeuTo, "TenYeuTo"},
               {VarName, "VarName"},
               {TenBien, "TenBien"},
               {InitValue, "InitValue"},
               {Giatribandau, "Giatribandau"},
               {Order, "Order"},
               {STT, "STT"},
               {GroupBox1, "GroupBox1"},
               {Changerate, "Changerate"},
               {Congthuc, "Congthuc"},
               {ElementFunction, "ElementFunction"},
               {HamSo, "HamSo"},
               {InfluencedBy, "InfluencedBy"},
               {BiTDboiBox, "BiTDboiBox"},
               {InfluenceOn, "InfluenceOn"},
               {Tacdonglen, "Tacdonglen"},
               {OKBttn, "OKBttn"}});
    setCaptions();
}

void TstateForm::setCaptions() {
    const ui::StateFormTexts& t = frame_.texts().elementEditors.state;
    setWindowTitle(t.Caption);
    ElementName->setText(t.ElementName);
    VarName->setText(t.VarName);
    InitValue->setText(t.InitValue);
    Order->setText(t.Order);
    Changerate->setText(t.Changerate);
    ElementFunction->setText(t.ElementFunction);
    InfluencedBy->setText(t.InfluencedBy);
    InfluenceOn->setText(t.InfluenceOn);
    OKBttn->setText(t.OKBttn);
}

}  // namespace tavo::editors
