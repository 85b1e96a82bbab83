#pragma once
// The main window as the engine's host: messages through the prompts, events, the status
// bar, the working cursor, the graph command and the end of a failed sensitivity analysis.
#include <QElapsedTimer>

#include "session/host.h"

namespace tavo::shell {

class tsimform;

class MainHost : public tavo::Host {
  public:
    explicit MainHost(tsimform& form) : form_(form) {}

    void showMessage(const std::string& text) override;
    void showFailure(const std::string& text, const std::string& place) override;
    void processEvents() override;
    void setStatusText(int panel, const std::string& text) override;
    void setWorking(bool working) override;
    void setGraphCommandEnabled(bool enabled) override;

  private:
    tsimform& form_;
    QElapsedTimer sinceEvents_;
};

}  // namespace tavo::shell
