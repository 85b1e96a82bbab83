// Writes a .ptm model of N independent logistic stocks for benchmarks and trials:
//   gen_model N OUT.ptm [STEPS]   (STEPS defaults to 10000)
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "bench/logistic_model.h"
#include "engine/ptm_file.h"

int main(int argc, char* argv[]) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: gen_model N OUT.ptm [STEPS]\n";
        return 2;
    }
    const int stocks = std::atoi(argv[1]);
    const int steps = argc == 4 ? std::atoi(argv[3]) : 10000;
    if (stocks < 1 || stocks > 20000 || steps < 0) {
        std::cerr << "N must be 1 to 20000 and STEPS not negative\n";
        return 2;
    }
    const tavo::Bytes bytes = tavo::writePtmLines(logisticModel(stocks, steps));
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
