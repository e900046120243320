#pragma once
#include <vector>

#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Creates two random objects at its first frame and two more once its countdown has run down to one second.
class CreateObjects : public host::ComponentOf<CreateObjects> {
public:
    static constexpr int drawnTemplates = 4;  // draws pick among the first four templates

    std::vector<host::Ref<host::GameObject>> spawnlanacakObjeler;  // templates to copy, at least four
    float timeRemaining = 5.0f;                                    // seconds of the countdown
    bool timerIsRunning = false;                                   // the countdown runs

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    // Copies two independently drawn templates, at `first` and at `second`, with no rotation.
    void CreatePair(Vec3 first, Vec3 second);
    int DrawTemplate();
    void CreateCopy(int index, Vec3 position);
};
