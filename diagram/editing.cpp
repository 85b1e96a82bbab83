#include "diagram/editing.h"

#include "diagram/exact_math.h"
#include "diagram/hit_tests.h"
#include "diagram/moves.h"

namespace tavo {

namespace {

bool isSet(Point p) {
    return p.x != -1 && p.y != -1;
}

Wide squaredDistance(Point a, Point b) {
    const Wide dx = a.x - b.x;
    const Wide dy = a.y - b.y;
    return dx * dx + dy * dy;
}

Point centreOf(const Diagram& d, std::int32_t i) {
    const TElement& e = d.Elements[static_cast<std::size_t>(i)];
    return {e.CenterX, e.CenterY};
}

Point beginOf(const TConection& c) {
    return {c.BeginX, c.BeginY};
}

Preview::Conection dotted(const TConection& c) {
    return {{c.FromCenterX, c.FromCenterY}, beginOf(c), {c.EndX, c.EndY}};
}

void clearModes(EditState& s) {
    s.Deleting = false;
    s.Conecting = false;
    s.ToPaint.clear();
}

TConection* conectionAt(Diagram& d, std::int32_t i) {
    if (i < 0 || i >= static_cast<std::int32_t>(d.Conections.size())) return nullptr;
    return &d.Conections[static_cast<std::size_t>(i)];
}

// A begin (or end) point put where the ray from its element's centre towards p leaves
// the outline.
void placeBegin(Diagram& d, TConection& c, Point p) {
    const Point cross = FindCrossPoint(d, c.FromE, p.x, p.y);
    c.BeginX = saturate32(cross.x);
    c.BeginY = saturate32(cross.y);
}

void placeEnd(Diagram& d, TConection& c, Point p) {
    const Point cross = FindCrossPoint(d, c.ToE, p.x, p.y);
    c.EndX = saturate32(cross.x);
    c.EndY = saturate32(cross.y);
}

// The press of delete mode on whatever it hit; false when it hit nothing.
bool deleteWhatWasHit(Diagram& d, EditState& s) {
    if (s.iCrosspoint >= 0) {
        prepareUndo(d);
        deleteConection(d, s.iCrosspoint);
    } else if (s.iCrossTopoint >= 0) {
        deleteConection(d, s.iCrossTopoint);
    } else if (s.iElement >= 0) {
        prepareUndo(d);
        deleteElement(d, s.iElement);
        if (d.Elements.empty()) s.mouse_move_up = 0;
    } else {
        return false;
    }
    s.Deleting = false;
    s.DownOnSelected = false;
    return true;
}

void startConnecting(Diagram& d, EditState& s, std::int32_t source, Point p, EditEffect& fx) {
    const Point cross = FindCrossPoint(d, source, p.x, p.y);
    s.CrX = cross.x;
    s.CrY = cross.y;
    s.FixCr = cross == p ? p : Point{-1, -1};
    // A press that ends without a move must not reuse the target of an earlier drag.
    s.Conected = false;
    Preview preview;
    preview.circles.push_back(cross);
    fx.preview = preview;
}

Preview connectingPreview(Diagram& d, EditState& s, std::int32_t source, Point p) {
    s.Conected = false;
    s.OnE = GetElementXY(d, p.x, p.y);
    s.CrTo = {-1, -1};
    if (s.OnE >= 0 && s.OnE != source) {
        s.CrTo = FindCrossPoint(d, s.OnE, p.x, p.y);
        s.Conected = isSet(s.FixCr);
    } else {
        s.CrTo = p;
    }
    Preview preview;
    const Point centre = centreOf(d, source);
    const Point cross = FindCrossPoint(d, source, p.x, p.y);
    s.CrX = cross.x;
    s.CrY = cross.y;
    if (squaredDistance(centre, cross) >= squaredDistance(centre, p)) {
        preview.circles.push_back(cross);
        s.trongngoai = "trong";
    } else {
        // The begin point is fixed where the mouse left the source's outline.
        if (s.trongngoai == "trong") {
            s.trongngoai = "ngoai";
            s.FixCr = cross;
        }
        if (isSet(s.FixCr)) {
            preview.circles.push_back(s.FixCr);
            preview.dottedConection = Preview::Conection{centre, s.FixCr, s.CrTo};
        }
    }
    if (cross == p) s.FixCr = p;
    return preview;
}

EditEffect moveDrag(Diagram& d, EditState& s, Point p) {
    EditEffect fx;
    s.OnE = -1;
    s.Current = p;
    const std::int32_t selected = d.selectedElement();
    TConection* c = nullptr;
    Preview preview;
    if (s.DownOnCrossPoint && (c = conectionAt(d, s.DownCr))) {
        placeBegin(d, *c, p);
        preview.circles.push_back(beginOf(*c));
        preview.dottedConection = dotted(*c);
    } else if (s.DownOnCrossToPoint && (c = conectionAt(d, s.DownCrTo))) {
        placeEnd(d, *c, p);
        preview.circles.push_back(beginOf(*c));
        preview.dottedConection = dotted(*c);
    } else if (s.DownOnSelected && selected >= 0 && !s.Conecting) {
        const Point centre = centreOf(d, selected);
        preview.outline = Preview::Outline{d.Elements[static_cast<std::size_t>(selected)].kind(),
                                           {centre.x + p.x - s.Down.x, centre.y + p.y - s.Down.y}};
    } else if (s.DownOnSelected && selected >= 0) {
        preview = connectingPreview(d, s, selected, p);
    } else {
        return fx;
    }
    fx.preview = preview;
    fx.toolbar = true;
    return fx;
}

// The release of a press on an element; false when it inserted a connection, which ends
// the release without the toolbar update.
bool releaseElement(Diagram& d, EditState& s, EditEffect& fx) {
    d.Modified = true;
    s.DownOnSelected = false;
    const std::int32_t selected = d.selectedElement();
    if (!s.Conecting) {
        moveElement(d, selected, s.Current.x - s.Down.x, s.Current.y - s.Down.y);
        return true;
    }
    s.Conecting = false;
    if (!s.Conected || selected < 0) return true;
    const Point centre = centreOf(d, selected);
    const TConection link{saturate32(centre.x),
                          saturate32(centre.y),
                          saturate32(s.FixCr.x),
                          saturate32(s.FixCr.y),
                          saturate32(s.CrTo.x),
                          saturate32(s.CrTo.y),
                          selected,
                          s.OnE};
    const LinkOutcome outcome = InsertConection(d, link);
    if (outcome != LinkOutcome::Allowed) fx.refusedLink = outcome;
    fx.repaint = true;
    return false;
}

// The release of a point or element drag; false when it inserted a connection.
bool releaseDrag(Diagram& d, EditState& s, Point p, EditEffect& fx) {
    if (s.DownOnCrossPoint) {
        s.DownOnCrossPoint = false;
        if (TConection* c = conectionAt(d, s.DownCr)) placeBegin(d, *c, p);
        d.Modified = true;
    } else if (s.DownOnCrossToPoint) {
        s.DownOnCrossToPoint = false;
        if (TConection* c = conectionAt(d, s.DownCrTo)) placeEnd(d, *c, p);
        d.Modified = true;
    } else if (s.DownOnSelected) {
        return releaseElement(d, s, fx);
    }
    return true;
}

}  // namespace

void chooseElementKind(EditState& s, std::string_view kind) {
    clearModes(s);
    s.ToPaint = std::string(kind);
}

void XoaButtonClick(EditState& s) {
    s.Conecting = false;
    s.ToPaint.clear();
    s.Deleting = !s.Deleting;
}

void ConectionClick(EditState& s) {
    s.ToPaint.clear();
    s.Deleting = false;
    s.Conecting = !s.Conecting;
}

void DanhdaudiemlienketClick(Diagram& d, EditState& s) {
    d.Modified = true;
    clearModes(s);
    d.DiemNoiCuoi = !d.DiemNoiCuoi;
}

void PhamViDiemNoiClick(Diagram& d) {
    d.CrD = d.CrD == 3 ? 5 : 3;
    d.Modified = true;
}

void SoThuTuButtonClick(Diagram& d, EditState& s) {
    d.Modified = true;
    clearModes(s);
    d.Sothutu = !d.Sothutu;
}

void TenBienTenYeuToClick(Diagram& d) {
    d.tenbien = !d.tenbien;
    d.Modified = true;
}

EditEffect PaintBox1MouseDown(Diagram& d, EditState& s, Point p, bool shift, bool graphBusy,
                              std::string_view namePrefix) {
    EditEffect fx;
    if (graphBusy) return fx;
    if (shift) {
        s.MyShiftBool = true;
        s.MyShiftx = p.x;
        s.MyShifty = p.y;
        return fx;
    }
    if (const std::int32_t label = GetElementName(d, p.x, p.y); label >= 0) {
        s.iname = label;
        s.inameX = p.x;
        s.inameY = p.y;
        return fx;
    }
    if (s.afterDbClick) {
        s.afterDbClick = false;
        return fx;
    }
    s.iElement = s.iCrosspoint = s.iCrossTopoint = -1;
    if (!d.Conections.empty()) {
        s.iCrossTopoint = GetCrossToPointXY(d, p.x, p.y);
        s.iCrosspoint = GetCrossPointXY(d, p.x, p.y);
    }
    if (!d.Elements.empty()) {
        s.iElement = GetElementXY(d, p.x, p.y);
        d.Selected = s.iElement;
        s.DownOnSelected = s.iElement >= 0;
    }
    s.Current = s.Down = p;
    if (s.Deleting) {
        fx.repaint = deleteWhatWasHit(d, s);
        if (fx.repaint) return fx;
        s.Deleting = false;
    }
    if (!s.ToPaint.empty()) {
        InsertElement(d, s.ToPaint, saturate32(p.x), saturate32(p.y), namePrefix);
        s.ToPaint.clear();
        s.mouse_move_up = 1;
        fx.repaint = true;
        return fx;
    }
    if (s.iCrosspoint >= 0) {
        s.DownOnCrossPoint = true;
        s.DownCr = s.iCrosspoint;
        s.DownOnSelected = false;
        return fx;
    }
    if (s.iCrossTopoint >= 0) {
        s.DownOnCrossToPoint = true;
        s.DownCrTo = s.iCrossTopoint;
        s.DownOnSelected = false;
        return fx;
    }
    if (s.Conecting && d.selectedElement() >= 0) startConnecting(d, s, d.selectedElement(), p, fx);
    return fx;
}

EditEffect PaintBox1MouseMove(Diagram& d, EditState& s, Point p) {
    EditEffect fx;
    if (s.MyShiftBool) {
        Preview preview;
        preview.shiftLine = std::make_pair(Point{s.MyShiftx, s.MyShifty}, p);
        fx.preview = preview;
        fx.toolbar = true;
        return fx;
    }
    if (s.iname >= 0) {
        if (dragLabel(d, s.iname, s.inameX, s.inameY, p.x, p.y)) d.Modified = true;
        fx.repaint = true;
        fx.toolbar = true;
        return fx;
    }
    if (s.mouse_move_up == 0) {
        fx.repaint = true;
        return fx;
    }
    return moveDrag(d, s, p);
}

EditEffect PaintBox1MouseUp(Diagram& d, EditState& s, Point p) {
    EditEffect fx;
    if (s.MyShiftBool) {
        moveDiagram(d, p.x - s.MyShiftx, p.y - s.MyShifty);
        d.Modified = true;
        s.MyShiftBool = false;
    } else if (s.iname >= 0) {
        dragLabel(d, s.iname, s.inameX, s.inameY, p.x, p.y);
        s.iname = -1;
    } else if (s.mouse_move_up != 0 && !releaseDrag(d, s, p, fx)) {
        return fx;
    }
    fx.repaint = true;
    fx.toolbar = true;
    return fx;
}

}  // namespace tavo
