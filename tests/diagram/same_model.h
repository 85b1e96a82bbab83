/*
 * Checks two SimulationModel objects with one non-fatal expectation per listed member, so a single
 * call reports each listed member that differs instead of stopping at the first.
 */
#pragma once
// Compares two models member by member, so a failure names the member that differs.
#include <gtest/gtest.h>

#include "engine/model.h"

namespace tavo::testing {

inline void expectSameModel(const SimulationModel& a, const SimulationModel& b) {
// Values are compared with ==, without a tolerance, and #member adds the member's name to the
// message. A new model member is ignored until it gets its own line.
#define TAVO_SAME(member) EXPECT_EQ(a.member, b.member) << #member
    TAVO_SAME(np);
    TAVO_SAME(paramname);
    TAVO_SAME(paramex);
    TAVO_SAME(paramvalue);
    TAVO_SAME(nLF);
    TAVO_SAME(LFName);
    TAVO_SAME(LFex);
    TAVO_SAME(LFCalc);
    TAVO_SAME(LF_T);
    TAVO_SAME(LF_V);
    TAVO_SAME(LFValue);
    TAVO_SAME(nv);
    TAVO_SAME(varparamname);
    TAVO_SAME(varparamex);
    TAVO_SAME(varparamvalue);
    TAVO_SAME(ns);
    TAVO_SAME(statename);
    TAVO_SAME(stateex);
    TAVO_SAME(statevalue);
    TAVO_SAME(ratename);
    TAVO_SAME(rateex);
    TAVO_SAME(ratevalue);
    TAVO_SAME(starttime);
    TAVO_SAME(endtime);
    TAVO_SAME(timestep);
    TAVO_SAME(ntime);
    TAVO_SAME(time);
    TAVO_SAME(runstepvalue);
#undef TAVO_SAME
}

}  // namespace tavo::testing
