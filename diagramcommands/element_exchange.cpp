// The exchange between a diagram element and its dialog: the dialog is filled from the
// element, shown, and read back; the decisions on what is written are the diagram core's.
#include <QPointer>

#include "diagram_commands.h"
#include "diagramwindow.h"
#include "element_dialogs.h"
#include "formula_lists.h"
#include "mainframe.h"
#include "prompts.h"
#include "tconstform.h"
#include "texts.h"
#include "tlistfunctionform.h"
#include "tstateform.h"
#include "tvarform.h"

namespace tavo::diagramcommands {

using diagramwindow::TDiagramWindow;

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

const TElement& elementAt(const Diagram& d, int index) {
    return d.Elements[static_cast<std::size_t>(index)];
}

// One item per linked element, "x[Population]", in the order of the links.
QStringList influenceItems(const Diagram& d, const std::vector<std::int32_t>& links) {
    QStringList items;
    for (std::int32_t k : links) {
        if (!d.hasElement(k)) continue;
        const TElement& e = elementAt(d, k);
        items.push_back(editors::influenceItem(qt(e.VarName), qt(e.Name)));
    }
    return items;
}

}  // namespace

void DiagramCommands::PaintBox1DblClick(TDiagramWindow& window, int ESTT) {
    QPointer<TDiagramWindow> alive(&window);
    if (window.diagram.hasElement(ESTT)) {
        if (const std::optional<TypedElement> typed = editElement(window.diagram, ESTT)) {
            if (!alive) return;
            const ui::DiagramTexts& t = frame_.texts().diagram;
            const WriteBack result = writeBackElement(
                window.diagram, ESTT, *typed,
                {t.TrungTenVoiBien.toStdString(), t.TrungTenVoiYeuTo.toStdString()});
            // A refused name leaves the element and the window as they were.
            if (!result.written) {
                frame_.prompts().message(qt(result.message));
                return;
            }
        }
    }
    if (alive) window.finishDoubleClick();
}

std::optional<TypedElement> DiagramCommands::editElement(const Diagram& d, int ESTT) {
    switch (elementAt(d, ESTT).kind()) {
        case ElementKind::Listed:
            return editListedElement(d, ESTT);
        case ElementKind::Constant:
            return editConstElement(d, ESTT);
        case ElementKind::Intermediate:
            return editFormulaElement(d, ESTT, false);
        case ElementKind::State:
            return editFormulaElement(d, ESTT, true);
        case ElementKind::Unknown:
            break;
    }
    return std::nullopt;
}

// However the dialog was closed, what it holds is written back.
std::optional<TypedElement> DiagramCommands::editFormulaElement(const Diagram& d, int ESTT,
                                                                bool state) {
    const TElement& e = elementAt(d, ESTT);
    editors::FormulaDialog& dialog =
        state ? static_cast<editors::FormulaDialog&>(elementDialogs_->stateForm())
              : elementDialogs_->varForm();
    dialog.fill({QString::number(ESTT), qt(e.Name), qt(e.VarName), qt(e.InitialValue),
                 qt(e.Equation), influenceItems(d, e.InVar), influenceItems(d, e.OutVar)});
    state ? elementDialogs_->execState() : elementDialogs_->execVar();
    const editors::FormulaElementFields back = dialog.readBack();
    TypedElement typed;
    typed.Name = back.name.toStdString();
    typed.VarName = back.varName.toStdString();
    typed.InitialValue = back.initialValue.toStdString();
    typed.Equation = back.equation.toStdString();
    return typed;
}

std::optional<TypedElement> DiagramCommands::editConstElement(const Diagram& d, int ESTT) {
    const TElement& e = elementAt(d, ESTT);
    editors::TConstForm& dialog = elementDialogs_->constForm();
    dialog.fill({QString::number(ESTT), qt(e.Name), qt(e.VarName), qt(e.InitialValue),
                 influenceItems(d, e.OutVar)});
    elementDialogs_->execConst();
    const editors::ConstElementFields back = dialog.readBack();
    TypedElement typed;
    typed.Name = back.name.toStdString();
    typed.VarName = back.varName.toStdString();
    typed.InitialValue = back.value.toStdString();
    return typed;
}

std::optional<TypedElement> DiagramCommands::editListedElement(const Diagram& d, int ESTT) {
    const TElement& e = elementAt(d, ESTT);
    editors::TListFunctionForm& dialog = elementDialogs_->listFunctionForm();
    editors::ListedElementFields fields;
    fields.order = QString::number(ESTT);
    fields.name = qt(e.Name);
    fields.varName = qt(e.VarName);
    fields.LFCalc = qt(e.LFCalc);
    fields.points = {e.LFtime, e.LFvalue};
    fields.influenceOn = influenceItems(d, e.OutVar);
    // The data error has been shown; the program and the element go on as they were.
    if (!dialog.fill(fields)) return std::nullopt;
    elementDialogs_->execListFunction();
    const editors::ListedElementFields back = dialog.readBack();
    TypedElement typed;
    typed.Name = back.name.toStdString();
    typed.VarName = back.varName.toStdString();
    typed.LFCalc = back.LFCalc.toStdString();
    typed.LFtime = back.points.times;
    typed.LFvalue = back.points.values;
    return typed;
}

}  // namespace tavo::diagramcommands
