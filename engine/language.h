#pragma once
// The language every text of the program is shown in. Where a language is kept as text (the
// remembered settings, tavo-run's command line, a test's table) it is named "Vietnamese" or
// "English", and any other name means English.
#include <string>
#include <string_view>

namespace tavo {

class Language {
  public:
    enum Value { Vietnamese, English };

    constexpr Language(Value value = Vietnamese) : vietnamese_(value == Vietnamese) {}
    // From its name.
    constexpr Language(std::string_view name) : vietnamese_(name == "Vietnamese") {}
    constexpr Language(const char* name) : Language(std::string_view(name)) {}
    Language(const std::string& name) : Language(std::string_view(name)) {}

    constexpr bool vietnamese() const { return vietnamese_; }
    // "Vietnamese" or "English".
    constexpr std::string_view name() const { return vietnamese_ ? "Vietnamese" : "English"; }

    friend constexpr bool operator==(Language a, Language b) {
        return a.vietnamese_ == b.vietnamese_;
    }

  private:
    bool vietnamese_;
};

constexpr bool isVietnamese(Language language) {
    return language.vietnamese();
}

}  // namespace tavo
