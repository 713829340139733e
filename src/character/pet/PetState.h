/// The base of the things that a pet can be doing, and the machine that switches between them.
#pragma once

#include "character/StateMachine.h"

namespace Modules {

class Pet;

enum class PetStateType { None, Idle, Move, Work, Follow, Avatar, Skill };

class PetState : public CharacterState<PetStateType> {
public:
    using CharacterState::CharacterState;

protected:
    /// Owns the machine that the state is in.
    Pet* PetCtrl = nullptr;

private:
    friend class PetStateCtrl;
};

class PetStateCtrl final : public StateMachine<PetState> {
public:
    explicit PetStateCtrl(Pet& pet) : m_pet(pet) {}

private:
    void Adopt(PetState& state) override { state.PetCtrl = &m_pet; }

    Pet& m_pet;
};

}  // namespace Modules
