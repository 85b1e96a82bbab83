#pragma once
// tavo-run's sweep: the runs of a loaded model for every value (or grid of values) of its
// constants, written as one long table; and the merge of a sweep's parts.
#include <optional>
#include <vector>

#include "cli/options.h"
#include "engine/sweep.h"
#include "session/session.h"

// The axes of the --sweep options, read and checked before the model is: nothing when they
// are refused, with the reason on standard error (exit status 2). The names are as given.
std::optional<std::vector<tavo::SweepAxis>> readSweeps(const Options& options);

// Runs the sweep of the session's loaded model and writes its table; the exit status. Names
// that are not constants or states of the model are refused before any run.
int runSweepCommand(const tavo::Session& session, const Options& options,
                    std::vector<tavo::SweepAxis> axes);

// Joins the parts into the file the whole sweep writes; the exit status.
int mergeParts(const Options& options);
