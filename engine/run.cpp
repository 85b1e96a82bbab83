#include "engine/run.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/model_run.h"
#include "engine/name_uses.h"

namespace tavo {

namespace {

bool isWholeWord(std::string_view text, std::size_t p, std::size_t length) {
    const bool starts =
        p == 0 || isWordBoundary(text[p - 1]) || (p >= 2 && isComparison(text.substr(p - 2, 2)));
    const std::size_t end = p + length;
    const bool ends =
        end == text.size() || isWordBoundary(text[end]) || isComparison(text.substr(end, 2));
    return starts && ends;
}

bool sizedFor(const SimulationModel& m, std::uint32_t ntime) {
    const std::size_t points = static_cast<std::size_t>(ntime) + 1;
    const auto seriesOk = [points](const AofTRealArray& series, std::size_t count) {
        if (series.size() < count + 1) return false;
        for (std::size_t k = 1; k <= count; ++k) {
            if (series[k].size() < points) return false;
        }
        return true;
    };
    return m.time.size() >= points && m.runstepvalue.size() >= points &&
           m.paramvalue.size() > m.np && m.paramex.size() > m.np && m.stateex.size() > m.ns &&
           m.rateex.size() > m.ns && m.varparamex.size() > m.nv && m.varparamname.size() > m.nv &&
           m.ratename.size() > m.ns && m.statename.size() > m.ns && m.paramname.size() > m.np &&
           seriesOk(m.statevalue, m.ns) && seriesOk(m.ratevalue, m.ns) &&
           seriesOk(m.varparamvalue, m.nv) && seriesOk(m.LFValue, m.nLF);
}

// The intermediates, then the rates, put in evaluation order.
void buildWorkingList(SimulationModel& m) {
    m.varratename.clear();
    m.varrateex.clear();
    for (std::size_t k = 1; k <= m.nv && k < m.varparamname.size() && k < m.varparamex.size();
         ++k) {
        m.varratename.push_back(m.varparamname[k]);
        m.varrateex.push_back(m.varparamex[k]);
    }
    for (std::size_t k = 1; k <= m.ns && k < m.ratename.size() && k < m.rateex.size(); ++k) {
        m.varratename.push_back(m.ratename[k]);
        m.varrateex.push_back(m.rateex[k]);
    }
    if (!orderWorkingList(m.varratename, m.varrateex)) throw RunFailure{Message::LoiCongThuc};
}

// ntime of the time frame, which the arrays must already be sized for.
std::uint32_t timeGridOf(const SimulationModel& m) {
    const GridSize grid = computeNtime(m.starttime, m.endtime, m.timestep);
    if (grid.error == GridError::DivisionByZero) throw RunFailure{Message::LoiChiaCho0};
    if (grid.error != GridError::None || !sizedFor(m, grid.ntime))
        throw RunFailure{Message::LoiCongThuc};
    return grid.ntime;
}

// The exchanges of the ordering, made on the entries' numbers. For each name the places of
// the entries whose formula uses it are kept in ascending order, so that the next entry
// before place r that uses the name at r is found by one search.
class WorkingOrder {
  public:
    explicit WorkingOrder(NameUses uses)
        : uses_(std::move(uses)),
          entryAt_(uses_.nameId.size()),
          placesFirst_(uses_.distinctNames + 1, 0) {
        for (const std::uint32_t id : uses_.used) ++placesFirst_[id + 1];
        for (std::size_t id = 0; id < uses_.distinctNames; ++id)
            placesFirst_[id + 1] += placesFirst_[id];
        places_.resize(uses_.used.size());
        std::vector<std::size_t> filled(placesFirst_.begin(), placesFirst_.end() - 1);
        for (std::uint32_t e = 0; e < entryAt_.size(); ++e) {
            entryAt_[e] = e;
            for (const std::uint32_t id : uses_.usedBy(e)) places_[filled[id]++] = e;
        }
    }

    bool sort() {
        for (std::size_t r = entryAt_.size() - 1; r >= 1; --r) {
            // Each exchange brings to place r an entry that uses the one there; without a
            // circle no entry comes back, so more than r exchanges mean a circle.
            std::size_t exchanges = 0;
            bool exchanged = true;
            while (exchanged) {
                exchanged = false;
                for (std::size_t s = firstUser(r, 0); s < r; s = firstUser(r, s + 1)) {
                    exchange(s, r);
                    exchanged = true;
                    if (++exchanges > r) return false;
                }
            }
        }
        return true;
    }

    // Puts a list given in the entries' first order into the order reached.
    void apply(ArrayOfStr& list) const {
        ArrayOfStr first(
            std::make_move_iterator(list.begin()),
            std::make_move_iterator(list.begin() + static_cast<std::ptrdiff_t>(entryAt_.size())));
        for (std::size_t place = 0; place < entryAt_.size(); ++place)
            list[place] = std::move(first[entryAt_[place]]);
    }

  private:
    // The places of the entries whose formula uses the name, ascending.
    std::span<std::uint32_t> placesUsing(std::uint32_t id) {
        return std::span(places_).subspan(placesFirst_[id],
                                          placesFirst_[id + 1] - placesFirst_[id]);
    }

    // The first place from `from` on, before r, whose entry uses the name of the entry at
    // r; r when there is none.
    std::size_t firstUser(std::size_t r, std::size_t from) {
        const std::uint32_t id = uses_.nameId[entryAt_[r]];
        if (id == NameUses::kNoName) return r;
        const std::span<std::uint32_t> places = placesUsing(id);
        const auto at = std::lower_bound(places.begin(), places.end(), from);
        return at == places.end() ? r : std::min<std::size_t>(*at, r);
    }

    void exchange(std::size_t s, std::size_t r) {
        const std::uint32_t a = entryAt_[s], b = entryAt_[r];
        // A name both formulas use keeps both places.
        const std::span<const std::uint32_t> usedByA = uses_.usedBy(a);
        const std::span<const std::uint32_t> usedByB = uses_.usedBy(b);
        for (const std::uint32_t id : usedByA) {
            if (!std::binary_search(usedByB.begin(), usedByB.end(), id))
                move(placesUsing(id), s, r);
        }
        for (const std::uint32_t id : usedByB) {
            if (!std::binary_search(usedByA.begin(), usedByA.end(), id))
                move(placesUsing(id), r, s);
        }
        std::swap(entryAt_[s], entryAt_[r]);
    }

    // Replaces one place by another in an ascending list of places.
    static void move(std::span<std::uint32_t> places, std::size_t from, std::size_t to) {
        auto at = std::lower_bound(places.begin(), places.end(), from);
        if (to > from) {
            for (auto next = at + 1; next != places.end() && *next < to; ++at, ++next) *at = *next;
        } else {
            for (; at != places.begin() && *(at - 1) > to; --at) *at = *(at - 1);
        }
        *at = static_cast<std::uint32_t>(to);
    }

    NameUses uses_;
    std::vector<std::uint32_t> entryAt_;  // the entry's first number at each place
    // The places using each name: those of name id from placesFirst_[id] on.
    std::vector<std::uint32_t> places_;
    std::vector<std::size_t> placesFirst_;
};

}  // namespace

bool formulausesname(std::string_view name, std::string_view formula) {
    if (name.empty()) return false;
    std::string copy(formula);
    for (std::size_t p = copy.find(name); p != std::string::npos; p = copy.find(name)) {
        if (isWholeWord(copy, p, name.size())) return true;
        copy.erase(p, name.size());
    }
    return false;
}

bool orderWorkingListPairwise(ArrayOfStr& names, ArrayOfStr& formulas) {
    const std::size_t n = names.size();
    for (std::size_t r = n > 0 ? n - 1 : 0; r >= 1; --r) {
        // Each exchange brings to position r an entry that uses the one there; without a
        // circle no entry comes back, so more than r exchanges mean a circle.
        std::size_t exchanges = 0;
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::size_t s = 0; s < r; ++s) {
                if (!formulausesname(names[r], formulas[s])) continue;
                std::swap(names[r], names[s]);
                std::swap(formulas[r], formulas[s]);
                exchanged = true;
                if (++exchanges > r) return false;
            }
        }
    }
    return true;
}

bool orderWorkingList(ArrayOfStr& names, ArrayOfStr& formulas) {
    const std::size_t n = std::min(names.size(), formulas.size());
    if (n < 2) return true;
    WorkingOrder order(findNameUses(std::span(names).first(n), std::span(formulas).first(n)));
    const bool ordered = order.sort();
    order.apply(names);
    order.apply(formulas);
    return ordered;
}

RunOutcome simulate(SimulationModel& model, const RunOptions& options, RunProgress& progress) {
    RunOutcome outcome;
    try {
        buildWorkingList(model);
        model.ntime = timeGridOf(model);
        computeSteps(model, model.ntime, options, progress);
    } catch (const RunFailure& failure) {
        outcome.failure = failure.message;
        outcome.place = failure.place;
    } catch (const RunCancelled&) {
        outcome.cancelled = true;
    }
    return outcome;
}

}  // namespace tavo
