#pragma once
// Everything the main window keeps for models: the model, the run settings, the busy
// flags, the language and the engine's texts. The loader and the run work on it.
#include <string>

#include "engine/failure_place.h"
#include "engine/host.h"
#include "engine/model.h"
#include "engine/texts.h"

namespace tavo {

struct RunFlags {
    bool SFBusy = false;   // a run or a sensitivity analysis
    bool RFBusy = false;   // a table window reads, writes or fills
    bool BFBusy = false;   // a graph draws, reads or writes; a whole sensitivity analysis
    bool exitRUN = false;  // the load or the run failed
    bool sensisimulating = false;
    bool sensipause = false;   // the sensitivity analysis waits for a click to go on
    bool sensicancel = false;  // the sensitivity analysis is to be abandoned
    std::string sensiname;
    double sensimin = 0;  // the varied value of the current run
    double sensimax = 0;
    double sensistep = 0;

    bool idle() const { return !SFBusy && !RFBusy && !BFBusy; }
};

struct RunSettings {
    std::string modelfile;
    std::string storefile;
    bool saveresults = true;
    bool cancel = false;
    bool run = false;  // a model has been run successfully
};

struct Engine {
    Engine() { setLanguage(std::string(kVietnamese)); }

    void setLanguage(const std::string& newLanguage) {
        language = newLanguage;
        ThongBaoVEsimunit(messages, language);
        ThuatNguCauTuVEsimunit(terms, language);
    }

    SimulationModel model;
    RunFlags flags;
    RunSettings settings;
    std::string language;
    SimunitMessages messages;
    SimunitTerms terms;
    std::string decimalSeparator = ".";
    // Where the last load or run failed; cleared when one starts.
    FailurePlace failurePlace;
    Host* host = nullptr;
};

}  // namespace tavo
