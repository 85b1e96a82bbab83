// The exchange between a diagram element and its dialog: the dialog is filled from the
// element, shown, and read back; the decisions on what is written are the diagram core's.
#include <QDialog>
#include <QPointer>

#include "diagramcommands/diagram_commands.h"
#include "diagramwindow/diagramwindow.h"
#include "editors/element_dialogs.h"
#include "editors/formula_lists.h"
#include "editors/tconstform.h"
#include "editors/tlistfunctionform.h"
#include "editors/tstateform.h"
#include "editors/tvarform.h"
#include "ui/mainframe.h"
#include "ui/prompts.h"
#include "ui/texts.h"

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
        if (std::optional<ShownDialog> dialog = fillDialog(window.diagram, ESTT)) {
            // A refused name leaves the element and the window as they were.
            if (!showUntilWritten(window, ESTT, *dialog) || !alive) return;
        }
    }
    if (alive) window.finishDoubleClick();
}

// The dialog stays with the user until its names can be written: a refused name is
// reported, with the elements that already have it, and the dialog comes back as it was
// left with that name selected. Once told, the user may close it with its close box to give
// the edit up.
bool DiagramCommands::showUntilWritten(TDiagramWindow& window, int ESTT,
                                       const ShownDialog& dialog) {
    QPointer<TDiagramWindow> alive(&window);
    const ui::DiagramTexts& t = frame_.texts().diagram;
    const TypedElement shown = dialog.readBack();
    for (bool told = false;; told = true) {
        // While the dialog is open its boxes are unsaved work of the window's document.
        window.setOpenEdit(ESTT, shown, dialog.readBack);
        const int result = dialog.show();
        if (!alive) return false;
        window.clearOpenEdit();
        const WriteBack written =
            writeBackElement(window.diagram, ESTT, dialog.readBack(),
                             {t.TrungTenVoiBien.toStdString(), t.TrungTenVoiYeuTo.toStdString()});
        if (written.written) return true;
        if (told && result == QDialog::Rejected) return false;
        frame_.prompts().messageWithDetail(qt(written.message),
                                           clashDetail(window.diagram, written.clashing));
        dialog.pointAtName(written.clash == NameClash::VariableName);
    }
}

QString DiagramCommands::clashDetail(const Diagram& d, const std::vector<std::int32_t>& clashing) {
    QStringList lines;
    for (std::int32_t k : clashing) {
        const TElement& e = elementAt(d, k);
        lines.push_back(
            frame_.texts().diagram.TrungTenChiTiet.arg(k).arg(qt(e.Name), qt(e.VarName)));
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<DiagramCommands::ShownDialog> DiagramCommands::fillDialog(const Diagram& d,
                                                                        int ESTT) {
    switch (elementAt(d, ESTT).kind()) {
        case ElementKind::Listed:
            return fillListedDialog(d, ESTT);
        case ElementKind::Constant:
            return fillConstDialog(d, ESTT);
        case ElementKind::Intermediate:
            return fillFormulaDialog(d, ESTT, false);
        case ElementKind::State:
            return fillFormulaDialog(d, ESTT, true);
        case ElementKind::Unknown:
            break;
    }
    return std::nullopt;
}

// However the dialog was closed, what it holds is written back.
DiagramCommands::ShownDialog DiagramCommands::fillFormulaDialog(const Diagram& d, int ESTT,
                                                                bool state) {
    const TElement& e = elementAt(d, ESTT);
    editors::FormulaDialog& dialog =
        state ? static_cast<editors::FormulaDialog&>(elementDialogs_->stateForm())
              : elementDialogs_->varForm();
    dialog.fill({QString::number(ESTT), qt(e.Name), qt(e.VarName), qt(e.InitialValue),
                 qt(e.Equation), influenceItems(d, e.InVar), influenceItems(d, e.OutVar)});
    editors::ElementDialogs& dialogs = *elementDialogs_;
    return {[&dialogs, state] { return state ? dialogs.execState() : dialogs.execVar(); },
            [&dialog] {
                const editors::FormulaElementFields back = dialog.readBack();
                TypedElement typed;
                typed.Name = back.name.toStdString();
                typed.VarName = back.varName.toStdString();
                typed.InitialValue = back.initialValue.toStdString();
                typed.Equation = back.equation.toStdString();
                return typed;
            },
            [&dialog](bool variableName) { dialog.pointAtName(variableName); }};
}

DiagramCommands::ShownDialog DiagramCommands::fillConstDialog(const Diagram& d, int ESTT) {
    const TElement& e = elementAt(d, ESTT);
    editors::TConstForm& dialog = elementDialogs_->constForm();
    dialog.fill({QString::number(ESTT), qt(e.Name), qt(e.VarName), qt(e.InitialValue),
                 influenceItems(d, e.OutVar)});
    editors::ElementDialogs& dialogs = *elementDialogs_;
    return {[&dialogs] { return dialogs.execConst(); },
            [&dialog] {
                const editors::ConstElementFields back = dialog.readBack();
                TypedElement typed;
                typed.Name = back.name.toStdString();
                typed.VarName = back.varName.toStdString();
                typed.InitialValue = back.value.toStdString();
                return typed;
            },
            [&dialog](bool variableName) { dialog.pointAtName(variableName); }};
}

std::optional<DiagramCommands::ShownDialog> DiagramCommands::fillListedDialog(const Diagram& d,
                                                                              int ESTT) {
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
    editors::ElementDialogs& dialogs = *elementDialogs_;
    return ShownDialog{[&dialogs] { return dialogs.execListFunction(); },
                       [&dialog] {
                           const editors::ListedElementFields back = dialog.readBack();
                           TypedElement typed;
                           typed.Name = back.name.toStdString();
                           typed.VarName = back.varName.toStdString();
                           typed.LFCalc = back.LFCalc.toStdString();
                           typed.LFtime = back.points.times;
                           typed.LFvalue = back.points.values;
                           return typed;
                       },
                       [&dialog](bool variableName) { dialog.pointAtName(variableName); }};
}

}  // namespace tavo::diagramcommands
