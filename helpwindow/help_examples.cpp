#include "helpwindow/help_examples.h"

#include <QCoreApplication>
#include <QDir>
#include <array>

#include "ui/language.h"

namespace tavo::help {

namespace {

constexpr std::array<Example, 9> kExamples = {{
    {"logistic.ptm", "Logistic growth", "Tăng trưởng logistic", "examples.html#logistic", "", "",
     ""},
    {"logistic.vec", "Logistic growth", "Tăng trưởng logistic", "examples.html#logistic", "0", "40",
     "1"},
    {"predator_prey.ptm", "Predator and prey", "Thú săn mồi và con mồi",
     "examples.html#predator_prey", "", "", ""},
    {"predator_prey.vec", "Predator and prey", "Thú săn mồi và con mồi",
     "examples.html#predator_prey", "0", "300", "1"},
    {"sir.ptm", "An epidemic (SIR)", "Dịch bệnh (mô hình SIR)", "examples.html#sir", "", "", ""},
    {"sir.vec", "An epidemic (SIR)", "Dịch bệnh (mô hình SIR)", "examples.html#sir", "0", "160",
     "1"},
    {"reservoir.ptm", "A reservoir with measured inflow", "Hồ chứa với lưu lượng vào đo được",
     "examples.html#reservoir", "", "", ""},
    {"inventory.ptm", "A stock-keeping policy", "Chính sách nhập hàng", "examples.html#inventory",
     "", "", ""},
    {"inventory.vec", "A stock-keeping policy", "Chính sách nhập hàng", "examples.html#inventory",
     "0", "60", "1"},
}};

}  // namespace

std::span<const Example> examples() {
    return kExamples;
}

QString exampleTitle(const Example& example, Language language) {
    const char* title = ui::isVietnamese(language) ? example.vietnamese : example.english;
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(title), QLatin1String(example.file));
}

QString examplesFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/tavo/examples"));
}

}  // namespace tavo::help
