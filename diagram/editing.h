#pragma once
// Editing a diagram with the mouse, without a widget: the tool button modes and the
// press, move and release state machine. Each event returns what the window has to do:
// repaint, show a preview on a copy of the canvas, send its toolbar key list, or show
// the message of a refused link.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagram/diagram.h"
#include "diagram/geometry.h"
#include "diagram/links.h"

namespace tavo {

struct EditState {
    std::string ToPaint;  // kind code of the element the next press inserts
    bool Deleting = false;
    bool Conecting = false;
    bool Conected = false;  // a connecting drag is over another element with its begin fixed
    Point Down;
    Point Current;
    bool DownOnSelected = false;
    bool DownOnCrossPoint = false;
    bool DownOnCrossToPoint = false;
    std::int32_t DownCr = -1;
    std::int32_t DownCrTo = -1;
    std::int32_t iElement = -1;
    std::int32_t iCrosspoint = -1;
    std::int32_t iCrossTopoint = -1;
    std::int32_t iname = -1;  // element whose label is being dragged
    std::int64_t inameX = 0;
    std::int64_t inameY = 0;
    bool MyShiftBool = false;  // the whole diagram is being moved
    std::int64_t MyShiftx = 0;
    std::int64_t MyShifty = 0;
    std::int32_t OnE = -1;
    std::int64_t CrX = 0;
    std::int64_t CrY = 0;
    Point FixCr{-1, -1};
    Point CrTo{-1, -1};
    std::string trongngoai;  // "trong" while the drag is inside the source, then "ngoai"
    bool afterDbClick = false;
    int mouse_move_up = 1;  // 0 after the last element was deleted: moves only repaint
};

// What a preview shows on a fresh copy of the canvas.
struct Preview {
    struct Conection {
        Point from;  // source centre
        Point begin;
        Point end;
    };
    struct Outline {
        ElementKind kind;
        Point centre;  // where the outer outline is drawn, dotted and unfilled
    };
    std::vector<Point> circles;                        // connection circles
    std::optional<Conection> dottedConection;          // drawn with a dotted pen
    std::optional<Outline> outline;                    // a listed one carries "LE"
    std::optional<std::pair<Point, Point>> shiftLine;  // green, dotted, 3 pixels wide
};

struct EditEffect {
    bool repaint = false;
    bool toolbar = false;  // send the toolbar key list again
    std::optional<Preview> preview;
    std::optional<LinkOutcome> refusedLink;  // show its message
};

// The tool buttons. The window checks that the main window is not busy first.
void chooseElementKind(EditState& s, std::string_view kind);
void XoaButtonClick(EditState& s);
void ConectionClick(EditState& s);
void DanhdaudiemlienketClick(Diagram& d, EditState& s);
void PhamViDiemNoiClick(Diagram& d);
void SoThuTuButtonClick(Diagram& d, EditState& s);
void TenBienTenYeuToClick(Diagram& d);

// `graphBusy` is the main window's BFBusy; `namePrefix` the element name prefix of the
// current language.
EditEffect PaintBox1MouseDown(Diagram& d, EditState& s, Point p, bool shift, bool graphBusy,
                              std::string_view namePrefix);
EditEffect PaintBox1MouseMove(Diagram& d, EditState& s, Point p);
EditEffect PaintBox1MouseUp(Diagram& d, EditState& s, Point p);

}  // namespace tavo
