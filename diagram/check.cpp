#include "diagram/check.h"

#include "engine/run.h"
#include "engine/text_utils.h"

namespace tavo {

namespace {

// The inputs whose variable name the element's formula does not use as a whole word.
std::int32_t unusedInputs(const Diagram& d, const TElement& e) {
    const std::string formula = lowerAscii(e.Equation);
    std::int32_t unused = 0;
    for (std::int32_t input : e.InVar) {
        // A link to no element names nothing the formula could use.
        if (!d.hasElement(input) ||
            !formulausesname(lowerAscii(d.Elements[static_cast<std::size_t>(input)].VarName),
                             formula))
            ++unused;
    }
    return unused;
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

CheckResult checkDiagram(const Diagram& d) {
    CheckResult result;
    std::size_t links = 0;
    std::int64_t unusedTotal = 0;
    for (std::size_t i = 0; i < d.Elements.size(); ++i) {
        const TElement& e = d.Elements[i];
        const ElementKind kind = e.kind();
        const bool state = kind == ElementKind::State;
        auto find = [&](FindingKind finding, std::int32_t unused = 0) {
            result.findings.push_back(
                {finding, static_cast<std::int32_t>(i), e.Name, state, unused});
        };
        if (!contains(e.VarKind, "state") && e.InVar.empty() && e.OutVar.empty())
            find(FindingKind::NotConnected);
        links += e.InVar.size();
        if (e.VarName.empty()) find(FindingKind::NoVariableName);
        if ((state || kind == ElementKind::Intermediate) && e.Equation.empty())
            find(FindingKind::NoFormula);
        if ((state || kind == ElementKind::Constant) && e.InitialValue.empty())
            find(FindingKind::NoInitialValue);
        const std::int32_t unused = unusedInputs(d, e);
        if (unused > 0) find(FindingKind::InputsNotUsed, unused);
        unusedTotal += unused;
    }
    result.allInputsUsed = unusedTotal == 0 && links > 0;
    result.SchemaGood = result.findings.empty();
    return result;
}

std::string findingLine(const CheckFinding& f, const DiagramMessages& t) {
    switch (f.kind) {
        case FindingKind::NotConnected:
            return t.KiemTraYeuTo + quoted(f.Name) + t.KiemTraChuaCoLienKet;
        case FindingKind::NoVariableName:
            return t.KiemTraChuaCoTenBien + quoted(f.Name);
        case FindingKind::NoFormula:
            return t.KiemTraChuaCoCongThuc + quoted(f.Name);
        case FindingKind::NoInitialValue:
            return t.KiemTraChuaCoGiaTriBanDau + f.Name;
        case FindingKind::InputsNotUsed:
            return (f.state ? t.KiemTraCongThucHeSoBienDoi : t.KiemTraCongThucCua) +
                   quoted(f.Name) + t.KiemTraChuaSuDung + std::to_string(f.unusedInputs) +
                   (f.state ? t.KiemTraBienDauVaoTrangThai : t.KiemTraBienDauVao);
    }
    return {};
}

std::vector<std::string> checkLines(const CheckResult& result, const DiagramMessages& t) {
    std::vector<std::string> lines;
    lines.reserve(result.findings.size() + 2);
    for (const CheckFinding& f : result.findings) lines.push_back(findingLine(f, t));
    if (result.allInputsUsed) lines.push_back(t.KiemTraDaSuDungHetDauVao);
    if (result.SchemaGood) lines.push_back(t.KiemTraKhongTimThayLoi);
    return lines;
}

}  // namespace tavo
