#pragma once
// The texts of tavo-run's sweeps and merges, in English and Vietnamese.
#include <string>

struct SweepTexts {
    std::string notASweep;        // followed by the --sweep value as given
    std::string notANumber;       // %1: the text that is not a number
    std::string stepNotPositive;  // followed by the name
    std::string tooManyRuns;      //
    std::string notSweepable;     // followed by the name
    std::string sweptTwice;       // followed by the name
    std::string run;              // "run" before a run's index
    std::string notEnoughMemory;  //
    std::string cannotReadPart;   // followed by the path
    std::string notAPart;         // followed by the path
    std::string otherHeader;      // followed by the path
    std::string otherSweep;       // followed by the path
    std::string missingRuns;      // followed by the runs
    std::string repeatedRuns;     // followed by the runs
    std::string rowOutOfPlace;
    std::string tooManyToDraw;
    std::string varied;  // before the varied names in a graph's legend
};

SweepTexts sweepTexts(bool vietnamese);
