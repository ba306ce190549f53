#pragma once

// The steps of its own that the grid can be in the middle of.
enum class EditPhase {
    // BeforeEdit runs: the cell counts as open.
    Opening,
    // BeforeUpdate, the write and WriteDerived run: Col is ignored, and so is the focus.
    Storing,
    // The lines are made anew: the view's moves of its current cell are not the user's.
    Rebuilding,
    // The grid puts the view back on its current cell: the gate lets the move through.
    Restoring,
    // The focus went to another control of the window: the edit is validated and stored,
    // and the focus changes that brings are the grid's own.
    Leaving,
};

// The phases the grid is in, each for the lifetime of a Step. A step runs the host's
// events, and these may start another step, which then runs within the first: storing a
// row when the focus leaves the grid runs within Leaving, and rebuilds the lines and
// restores the current cell within that. A phase is under way until its own step ends.
class EditPhases {
public:
    class Step {
    public:
        Step(EditPhases& phases, EditPhase phase)
            : mPhases(phases), mPhase(phase), mOuter(phases.mInnermost) {
            phases.mInnermost = this;
        }
        ~Step() { mPhases.mInnermost = mOuter; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        friend class EditPhases;
        EditPhases& mPhases;
        const EditPhase mPhase;
        const Step* const mOuter;
    };

    bool during(EditPhase phase) const {
        for (const Step* step = mInnermost; step != nullptr; step = step->mOuter)
            if (step->mPhase == phase)
                return true;
        return false;
    }

private:
    const Step* mInnermost = nullptr;
};
