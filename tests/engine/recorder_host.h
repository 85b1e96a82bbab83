#pragma once
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/host.h"

// Records what the engine reports, in order.
class RecorderHost : public tavo::Host {
  public:
    void showMessage(const std::string& text) override {
        messages.push_back(text);
        places.emplace_back();
    }
    void showFailure(const std::string& text, const std::string& place) override {
        messages.push_back(text);
        places.push_back(place);
    }
    void processEvents() override { ++eventRounds; }
    void setStatusText(int panel, const std::string& text) override {
        status.push_back(std::to_string(panel) + ":" + text);
    }
    void setWorking(bool on) override { working = on; }
    void setGraphCommandEnabled(bool enabled) override { graphEnabled = enabled; }
    void sensitivityAborted() override { ++sensitivityAborts; }

    std::vector<std::string> messages;
    std::vector<std::string> places;  // one per message, empty when it names none
    std::vector<std::string> status;
    int eventRounds = 0;
    bool working = false;
    bool graphEnabled = true;
    int sensitivityAborts = 0;
};

// An engine wired to a recorder, in the given language.
struct RecordedEngine {
    explicit RecordedEngine(const std::string& language = "English") {
        engine.setLanguage(language);
        engine.host = &host;
    }
    tavo::Engine engine;
    RecorderHost host;
};
