#pragma once
// The value of a listed element (a table of time and value points) at any time.
#include <stdexcept>
#include <string_view>

#include "engine/model.h"

namespace tavo {

// Thrown where the before or after rule divides by zero (two equal end times).
class ListedDivisionByZero : public std::domain_error {
  public:
    ListedDivisionByZero() : std::domain_error("listed element: equal times") {}
};

// Mode characters: before, within, after; "+" computes there, anything else gives 0.
double TinhLFValue1(std::string_view LFCalc1, const TRealArray& LFtime1, const TRealArray& LFValue1,
                    double currTime);

}  // namespace tavo
