/// A small state machine over a state enumeration and a trigger enumeration.
///
/// Each state is served by one StateBehaviour, found by matching the behaviour's class name
/// (its registry name, without prefix and suffix) against the member names of the state
/// enumeration; transitions are (before, trigger, after) rows fired by trigger. Both
/// enumerations must be declared with HC_ENUM or HC_NESTED_ENUM (enum_names.h).
///
/// Set-up order: constructor, AddStateBehaviour, SetTransition per row, Init; then the frame
/// operations every frame and ExecuteTrigger on request. The machine is plain data owned by its
/// holder; it keeps non-owning pointers to the behaviours, which must outlive it or it must no
/// longer be used. Configuration faults throw engine::NotImplementedError. Main thread only.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/definitions/enum_names.h"
#include "game/frame/state_behaviour.h"

namespace HC {

template <class TStateType, class TTrigger>
class StateMachine {
  public:
    StateMachine(std::string classNamePrefix, std::string classNameSuffix)
        : _classNamePrefix(std::move(classNamePrefix)),
          _classNameSuffix(std::move(classNameSuffix)) {}

    TStateType currentStateType() const { return _currentStateType; }
    void currentStateType(TStateType value) { _currentStateType = value; }
    const std::string& classNameSuffix() const { return _classNameSuffix; }
    void classNameSuffix(std::string value) { _classNameSuffix = std::move(value); }
    const std::string& classNamePrefix() const { return _classNamePrefix; }
    void classNamePrefix(std::string value) { _classNamePrefix = std::move(value); }

    /// Registers each behaviour under the state its class name carries (a later one for the
    /// same state replaces the earlier), then checks that every state has one.
    void AddStateBehaviour(const std::vector<StateBehaviour*>& behaviours) {
        constexpr auto names = EnumNames<TStateType>();
        constexpr auto values = EnumValues<TStateType>();
        std::vector<bool> covered(names.size(), false);
        for (StateBehaviour* behaviour : behaviours) {
            const std::string className = SimpleClassName(behaviour->TypeName());
            const std::string stateName =
                ReplacePrefixOrSuffix(ReplacePrefixOrSuffix(className, true), false);
            std::size_t position = 0;
            while (position < names.size() && names[position] != stateName) ++position;
            if (position == names.size())
                throw engine::NotImplementedError(
                    "not found same enum name in state type enums. class name is " + className +
                    " ( state= " + stateName + " ). please add enum item.");
            SetBehaviour(values[position], behaviour);
            covered[position] = true;
        }
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!covered[i])
                throw engine::NotImplementedError("not found class. enum name is " +
                                                  std::string(names[i]) +
                                                  ". please add same name class.");
    }

    /// Adds one row; a second row for the same (trigger, before) replaces the first with a
    /// warning.
    void SetTransition(TStateType beforeState, TTrigger trigger, TStateType afterState) {
        auto* rows = FindRows(trigger);
        if (!rows) {
            _dictTriggerAndStateBeforeAfter.push_back({trigger, {}});
            rows = &_dictTriggerAndStateBeforeAfter.back().second;
        } else if (auto* row = FindRow(*rows, beforeState)) {
            engine::Log::Warning("duplicated before state. old one is replaced. " +
                                 EnumName(beforeState));
            row->second = afterState;
            return;
        }
        rows->push_back({beforeState, afterState});
    }

    /// Enters the first state; the frame operations run only after this.
    void Init(TStateType initState) {
        _currentStateType = initState;
        StateBehaviour* behaviour = BehaviourOf(initState);
        behaviour->OnStateEnter();
        _currentStateBehaviour = behaviour;
        _hasInitialized = true;
    }

    /// Leaves the current state and enters the one the table gives for (trigger, current).
    /// On failure nothing changes and no exit or enter runs.
    void ExecuteTrigger(TTrigger trigger) {
        const auto* rows = FindRows(trigger);
        if (!rows)
            throw engine::NotImplementedError("trigger is not found. trigger is " +
                                              EnumName(trigger));
        const auto* row = FindRow(*rows, _currentStateType);
        if (!row)
            throw engine::NotImplementedError("may wrong trigger. method received trigger is " +
                                              EnumName(trigger) +
                                              ", but trigger in dictionary is " + CandidateText());
        StateBehaviour* next = BehaviourOf(row->second);
        BehaviourOf(_currentStateType)->OnStateExit();
        // The new state is in place before its enter runs, so that code already sees it.
        _currentStateType = row->second;
        _currentStateBehaviour = next;
        _currentStateBehaviour->OnStateEnter();
    }

    void UpdateFrame() {
        if (_hasInitialized) _currentStateBehaviour->OnStateFrameUpdate();
    }
    void LateUpdate() {
        if (_hasInitialized) _currentStateBehaviour->OnStateFrameLateUpdate();
    }
    void FixedUpdate() {
        if (_hasInitialized) _currentStateBehaviour->OnStateFrameFixedUpdate();
    }

    /// Every transition out of the current state, in table order: after states and their
    /// triggers, as two parallel lists.
    void GetNextCandidates(std::vector<TStateType>& states, std::vector<TTrigger>& triggers) const {
        states.clear();
        triggers.clear();
        for (const auto& [trigger, rows] : _dictTriggerAndStateBeforeAfter)
            for (const auto& [before, after] : rows)
                if (before == _currentStateType) {
                    states.push_back(after);
                    triggers.push_back(trigger);
                }
    }

    /// Removes as many characters as the prefix (or suffix) is long from the start (or end) of
    /// `target`, without comparing them. Throws std::out_of_range when `target` is shorter.
    std::string ReplacePrefixOrSuffix(std::string_view target, bool isPrefix) const {
        const std::string& cut = isPrefix ? _classNamePrefix : _classNameSuffix;
        if (cut.empty()) return std::string(target);
        if (target.size() < cut.size())
            throw std::out_of_range("class name " + std::string(target) +
                                    " is shorter than the text to remove");
        return isPrefix ? std::string(target.substr(cut.size()))
                        : std::string(target.substr(0, target.size() - cut.size()));
    }

  private:
    using Rows = std::vector<std::pair<TStateType, TStateType>>;

    static std::string SimpleClassName(std::string_view typeName) {
        const auto colon = typeName.rfind("::");
        if (colon != std::string_view::npos) typeName.remove_prefix(colon + 2);
        return std::string(typeName);
    }

    void SetBehaviour(TStateType state, StateBehaviour* behaviour) {
        for (auto& entry : _dictStateTypeAndBehaviours)
            if (entry.first == state) {
                entry.second = behaviour;
                return;
            }
        _dictStateTypeAndBehaviours.push_back({state, behaviour});
    }

    StateBehaviour* BehaviourOf(TStateType state) const {
        for (const auto& entry : _dictStateTypeAndBehaviours)
            if (entry.first == state) return entry.second;
        throw engine::NotImplementedError("not found class. enum name is " + EnumName(state) +
                                          ". please add same name class.");
    }

    Rows* FindRows(TTrigger trigger) {
        for (auto& entry : _dictTriggerAndStateBeforeAfter)
            if (entry.first == trigger) return &entry.second;
        return nullptr;
    }
    const Rows* FindRows(TTrigger trigger) const {
        return const_cast<StateMachine*>(this)->FindRows(trigger);
    }
    static std::pair<TStateType, TStateType>* FindRow(Rows& rows, TStateType before) {
        for (auto& row : rows)
            if (row.first == before) return &row;
        return nullptr;
    }
    static const std::pair<TStateType, TStateType>* FindRow(const Rows& rows, TStateType before) {
        return FindRow(const_cast<Rows&>(rows), before);
    }

    std::string CandidateText() const {
        std::vector<TStateType> states;
        std::vector<TTrigger> triggers;
        GetNextCandidates(states, triggers);
        std::string text;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (i > 0) text += ",";
            text += "trigger: " + EnumName(triggers[i]) + ", nextState: " + EnumName(states[i]);
        }
        return text;
    }

    TStateType _currentStateType{};
    std::string _classNamePrefix;
    std::string _classNameSuffix;
    bool _hasInitialized = false;
    StateBehaviour* _currentStateBehaviour = nullptr;
    // Vectors keep insertion order, which the candidate list of an error message follows.
    std::vector<std::pair<TStateType, StateBehaviour*>> _dictStateTypeAndBehaviours;
    std::vector<std::pair<TTrigger, Rows>> _dictTriggerAndStateBeforeAfter;
};

}  // namespace HC
