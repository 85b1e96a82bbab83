#include "diagram/links.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavo {

namespace {

void markStructureChanged(Diagram& d) {
    d.Modified = true;
    d.SchemaGood = false;
}

bool isState(const Diagram& d, std::int32_t i) {
    return d.Elements[static_cast<std::size_t>(i)].kind() == ElementKind::State;
}

// Whether `source` can be reached from `target` by following connections out of elements
// that are not state elements. Each element is expanded once, so the search ends even on
// a diagram from a file that already holds a loop of intermediate elements.
bool leadsBackTo(const Diagram& d, std::int32_t source, std::int32_t target) {
    std::vector<bool> expanded(d.Elements.size(), false);
    std::vector<std::int32_t> level = d.Elements[static_cast<std::size_t>(target)].OutVar;
    while (!level.empty()) {
        std::vector<std::int32_t> next;
        for (std::int32_t e : level) {
            if (e == source) return true;
            if (!d.hasElement(e) || expanded[static_cast<std::size_t>(e)] || isState(d, e))
                continue;
            expanded[static_cast<std::size_t>(e)] = true;
            const auto& out = d.Elements[static_cast<std::size_t>(e)].OutVar;
            next.insert(next.end(), out.begin(), out.end());
        }
        level = std::move(next);
    }
    return false;
}

void lowerAbove(std::vector<std::int32_t>& indices, std::int32_t removed) {
    for (auto& v : indices)
        if (v > removed) --v;
}

}  // namespace

std::int32_t InsertElement(Diagram& d, std::string_view kind, std::int32_t x, std::int32_t y,
                           std::string_view namePrefix) {
    const auto n = static_cast<std::int32_t>(d.Elements.size());
    TElement e;
    e.Name = std::string(namePrefix) + std::to_string(n);
    e.VarName = "Var" + std::to_string(n);
    e.VarKind = std::string(kind);
    e.CenterX = x;
    e.CenterY = y;
    if (e.kind() == ElementKind::Listed) {
        e.LFCalc = "---";
        e.LFtime = {0.0};
        e.LFvalue = {0.0};
    }
    d.Elements.push_back(std::move(e));
    d.Selected = n;
    markStructureChanged(d);
    return n;
}

bool AlreadyExist(const Diagram& d, std::int32_t from, std::int32_t to) {
    return std::any_of(d.Conections.begin(), d.Conections.end(),
                       [&](const TConection& c) { return c.FromE == from && c.ToE == to; });
}

LinkOutcome Circular(const Diagram& d, std::int32_t from, std::int32_t to) {
    if (!d.hasElement(from) || !d.hasElement(to) || from == to) return LinkOutcome::NotAnElement;
    const ElementKind target = d.Elements[static_cast<std::size_t>(to)].kind();
    if (target == ElementKind::State) return LinkOutcome::Allowed;
    if (isState(d, from) && target == ElementKind::Intermediate) return LinkOutcome::Allowed;
    if (target == ElementKind::Listed) return LinkOutcome::ListedTarget;
    if (target == ElementKind::Constant) return LinkOutcome::ConstantTarget;
    return leadsBackTo(d, from, to) ? LinkOutcome::Circular : LinkOutcome::Allowed;
}

LinkOutcome InsertConection(Diagram& d, const TConection& c) {
    if (!d.hasElement(c.FromE) || !d.hasElement(c.ToE) || c.FromE == c.ToE)
        return LinkOutcome::NotAnElement;
    if (AlreadyExist(d, c.FromE, c.ToE)) return LinkOutcome::AlreadyExists;
    d.Conections.push_back(c);
    d.Elements[static_cast<std::size_t>(c.FromE)].OutVar.push_back(c.ToE);
    d.Elements[static_cast<std::size_t>(c.ToE)].InVar.push_back(c.FromE);
    const LinkOutcome outcome = Circular(d, c.FromE, c.ToE);
    if (outcome != LinkOutcome::Allowed) {
        deleteConection(d, static_cast<std::int32_t>(d.Conections.size()) - 1);
    } else {
        markStructureChanged(d);
    }
    return outcome;
}

void rebuildLinks(Diagram& d) {
    for (auto& e : d.Elements) {
        e.InVar.clear();
        e.OutVar.clear();
    }
    for (const auto& c : d.Conections) {
        if (d.hasElement(c.ToE))
            d.Elements[static_cast<std::size_t>(c.ToE)].InVar.push_back(c.FromE);
        if (d.hasElement(c.FromE))
            d.Elements[static_cast<std::size_t>(c.FromE)].OutVar.push_back(c.ToE);
    }
}

bool deleteConection(Diagram& d, std::int32_t i) {
    if (i < 0 || i >= static_cast<std::int32_t>(d.Conections.size())) return false;
    d.Conections.erase(d.Conections.begin() + i);
    rebuildLinks(d);
    markStructureChanged(d);
    return true;
}

bool deleteElement(Diagram& d, std::int32_t i) {
    if (!d.hasElement(i)) return false;
    std::int32_t c = 0;
    while (c < static_cast<std::int32_t>(d.Conections.size())) {
        const auto& link = d.Conections[static_cast<std::size_t>(c)];
        if (link.FromE == i || link.ToE == i) {
            deleteConection(d, c);
        } else {
            ++c;
        }
    }
    for (auto& link : d.Conections) {
        if (link.FromE > i) --link.FromE;
        if (link.ToE > i) --link.ToE;
    }
    for (auto& e : d.Elements) {
        lowerAbove(e.InVar, i);
        lowerAbove(e.OutVar, i);
    }
    d.Elements.erase(d.Elements.begin() + i);
    markStructureChanged(d);
    if (d.Elements.empty()) d.Selected = -1;
    return true;
}

}  // namespace tavo
