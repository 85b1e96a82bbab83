#pragma once
// What the formula dialogs' lists hold and what they insert into a formula.
#include <QString>
#include <QStringList>

namespace tavo::editors {

// The function list, in its order: Abs, Arccos, ..., Trunc.
QStringList functionListItems();
// What choosing a function inserts: its name and "()". The decimal logarithm, listed as
// Lg, is inserted under the name the formula language computes.
QString functionInsertion(const QString& item);

// An influence list item: the element's variable name, then its element name in brackets.
QString influenceItem(const QString& varName, const QString& name);
// The variable name of an item: its text before the first "[".
QString influenceVariable(const QString& item);

// The keypad's text for a button caption: the "," key gives the decimal point of
// formulas, every other key its caption.
QString keypadInsertion(const QString& caption);

}  // namespace tavo::editors
