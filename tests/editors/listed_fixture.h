#pragma once
// The listed element dialog in a fake main window, with helpers to fill it and to read
// its grid as "time;value" texts.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "editors/clickable_label.h"
#include "editors/column_dialogs.h"
#include "editors/point_grid.h"
#include "editors/tlistfunctionform.h"
#include "tests/editors/editors_fixture.h"

using tavo::editors::ClickableLabel;
using tavo::editors::ListedElementFields;
using tavo::editors::ListedPoints;
using tavo::editors::PointGrid;
using tavo::editors::TListFunctionForm;

struct ListedFixture {
    explicit ListedFixture(const std::string& language = "Vietnamese") : frame(language) {}

    // Points (1; 10), (2; 20), ... (n; 10 n).
    void fillNumbered(int n, const QString& lfcalc = QStringLiteral("---")) {
        ListedPoints points;
        for (int i = 1; i <= n; ++i) {
            points.times.push_back(i);
            points.values.push_back(10 * i);
        }
        QVERIFY(form.fill({QStringLiteral("1"),
                           QStringLiteral("Temperature"),
                           QStringLiteral("temp"),
                           lfcalc,
                           points,
                           {}}));
    }

    // The grid's columns 1.. as "time;value", blank-separated.
    QString grid() const {
        const PointGrid* view = FValue();
        QStringList columns;
        for (int c = 1; c < view->ColCount(); ++c)
            columns << view->cell(c, 1) + u';' + view->cell(c, 2);
        return columns.join(u' ');
    }
    // Row 0 as the grid numbers it.
    QString numbers() const {
        const PointGrid* view = FValue();
        QStringList cells;
        for (int c = 0; c < view->ColCount(); ++c) cells << view->cell(c, 0);
        return cells.join(u' ');
    }
    QString switches() const { return form.LFCalc(); }

    // The parts most tests reach, found by name.
    PointGrid* FValue() const { return part<PointGrid>(form, "FValue"); }
    QSpinBox* FlistLength() const { return part<QSpinBox>(form, "FlistLength"); }
    QPushButton* undobttn() const { return part<QPushButton>(form, "undobttn"); }

    // Answers the next column dialog with the two values and the result.
    template <typename Dialog>
    void answer(int first, int second, int result = QDialog::Accepted) {
        frame.scripted().dialogScripts.push_back([=](QDialog& shown) {
            auto& dialog = dynamic_cast<Dialog&>(shown);
            spins(dialog).first->setValue(first);
            spins(dialog).second->setValue(second);
            return result;
        });
    }

    EditorsFrame frame;
    TListFunctionForm form{frame};

  private:
    static std::pair<QSpinBox*, QSpinBox*> spins(tavo::editors::TChenCotForm& d) {
        return {part<QSpinBox>(d, "SoCotCanChen"), part<QSpinBox>(d, "ChenVaoSauCot")};
    }
    static std::pair<QSpinBox*, QSpinBox*> spins(tavo::editors::TXoaCotForm& d) {
        return {part<QSpinBox>(d, "SoCotCanXoa"), part<QSpinBox>(d, "XoaTuCot")};
    }
    static std::pair<QSpinBox*, QSpinBox*> spins(tavo::editors::TCopyColumn& d) {
        return {part<QSpinBox>(d, "SoCotCanSao"), part<QSpinBox>(d, "SaoTuCot")};
    }
};
