#pragma once
#include <string>
#include <vector>

#include "session/host.h"
#include "session/session.h"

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

    std::vector<std::string> messages;
    std::vector<std::string> places;  // one per message, empty when it names none
    std::vector<std::string> status;
    int eventRounds = 0;
    bool working = false;
    bool graphEnabled = true;
};

// An engine wired to a recorder, in the given language.
struct RecordedEngine {
    explicit RecordedEngine(const std::string& language = "English") {
        session.setLanguage(language);
        session.host = &host;
    }
    tavo::Session session;
    RecorderHost host;
    bool ok = true;  // what the last load or run answered, where a test keeps it
};
