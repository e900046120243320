#pragma once

// The strike clock that both attack detectors keep: the time since the last strike against the attack interval,
// and the cool-down after which a stay contact may take a target again.
class AttackClock {
public:
    float timeInTrigger = 0.0f;        // seconds since the last strike
    float timerToAttack = 3.0f;        // the attack interval, seconds
    float detectCooldownTimer = 1.0f;  // stay contacts take targets only once this is at most stayContactWindow

    static constexpr float stayContactWindow = 0.1f;  // cool-down left at which stay contacts take targets again

    // Lets a full interval pass at once, so that the first target is struck without waiting.
    void MakeDue() { timeInTrigger = timerToAttack; }
    void Advance(float deltaTime) {
        detectCooldownTimer -= deltaTime;
        timeInTrigger += deltaTime;
    }
    bool IsAttackDue() const { return timeInTrigger >= timerToAttack; }
    bool TakesStayContacts() const { return detectCooldownTimer <= stayContactWindow; }
    // A strike: the interval starts again and stay contacts wait for it.
    void Restart() {
        timeInTrigger = 0.0f;
        detectCooldownTimer = timerToAttack;
    }
};
