#pragma once
// The working-time clock of the status bar: seconds since the program started.
#include <QString>

namespace tavo::shell {

class WorkingClock {
  public:
    void tick() { ++seconds_; }
    long long seconds() const { return seconds_; }
    // Hours, minutes and seconds with at least two digits each; hours have no limit.
    QString text() const;

  private:
    long long seconds_ = 0;
};

}  // namespace tavo::shell
