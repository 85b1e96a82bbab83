/*
 * Fixed texts and stateless string conversions between what the formula dialogs show and what goes
 * into a formula.
 */
#include "editors/formula_lists.h"

namespace tavo::editors {

QStringList functionListItems() {
    // The closing comma would add an empty sixteenth entry; SkipEmptyParts drops it.
    return QStringLiteral("Abs,Arccos,Arcsin,Arctan,Cos,Cotg,Exp,Int,Lg,Ln,Sin,Sqr,Sqrt,Tg,Trunc,")
        .split(u',', Qt::SkipEmptyParts);
}

QString functionInsertion(const QString& item) {
    const QString name = item == QStringLiteral("Lg") ? QStringLiteral("Log") : item;
    return name + QStringLiteral("()");
}

QString influenceItem(const QString& varName, const QString& name) {
    return varName + u'[' + name + u']';
}

QString influenceVariable(const QString& item) {
    // The first bracket ends the name, so "k[Rate [1]]" gives "k".
    const qsizetype bracket = item.indexOf(u'[');
    return bracket < 0 ? item : item.left(bracket);
}

QString keypadInsertion(const QString& caption) {
    return caption == QStringLiteral(",") ? QStringLiteral(".") : caption;
}

}  // namespace tavo::editors
