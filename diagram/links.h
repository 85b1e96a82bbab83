#pragma once
// The editing rules between elements and connections: inserting, linking (with the
// duplicate, constant, listed and loop rules) and deleting with renumbering.
#include <cstdint>
#include <string_view>

#include "diagram/diagram.h"

namespace tavo {

enum class LinkOutcome {
    Allowed,         // the connection stands
    AlreadyExists,   // "Liên kết đã tồn tại!"
    ListedTarget,    // "Không liên kết với yếu tố liệt kê được"
    ConstantTarget,  // "Không liên kết với hằng được"
    Circular,        // "Liên kết vòng quẩn!"
    NotAnElement,    // an end names no element, or both ends are one element; no message
};

// Appends element n of `kind` centred at (x, y), named `namePrefix` + n and "Var" + n,
// selects it and marks the diagram changed. Returns n.
std::int32_t InsertElement(Diagram& d, std::string_view kind, std::int32_t x, std::int32_t y,
                           std::string_view namePrefix);

// Whether a connection from `from` to `to` exists already.
bool AlreadyExist(const Diagram& d, std::int32_t from, std::int32_t to);

// The link rule for a connection from `from` to `to` that has just been appended.
LinkOutcome Circular(const Diagram& d, std::int32_t from, std::int32_t to);

// Appends the connection and its two link entries unless it exists already, then takes it
// out again when the link rule refuses it.
LinkOutcome InsertConection(Diagram& d, const TConection& c);

// Every element's InVar and OutVar rebuilt from the connection list, in its order.
void rebuildLinks(Diagram& d);

// Removes connection i and rebuilds the links. False when there is no connection i.
bool deleteConection(Diagram& d, std::int32_t i);

// Removes element i with every connection at it; later elements move one number down and
// every reference to them follows. False when there is no element i.
bool deleteElement(Diagram& d, std::int32_t i);

}  // namespace tavo
