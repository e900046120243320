#pragma once
#include <algorithm>
#include <vector>

#include "host/core/Ref.h"

// The member animation handlers of one crowd, kept by the crowd's controller so that the walk animation follows the
// crowd without a per-frame update on every member: a member joins at its first frame and is brought in step at
// once; afterwards the controller tells all of them when the crowd starts or stops walking. `Member` has
// SetIsWalking(bool), which does nothing for the state it already shows.
template <class Member>
class WalkFollowers {
public:
    void join(Member& member) {
        const host::Ref<Member> joining(member);
        if (std::find(members_.begin(), members_.end(), joining) == members_.end()) members_.push_back(joining);
        member.SetIsWalking(walking_);
    }

    // The crowd walks or stands: members that are gone are dropped, the others told where it changed.
    void follow(bool walking) {
        if (walking == walking_) return;
        walking_ = walking;
        std::erase_if(members_, [](const host::Ref<Member>& member) { return !member; });
        for (const host::Ref<Member>& member : members_) member->SetIsWalking(walking);
    }

private:
    std::vector<host::Ref<Member>> members_;
    bool walking_ = false;  // as last told
};
