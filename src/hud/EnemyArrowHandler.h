#pragma once
#include <string>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Ref.h"

class Window_QuestPointer;

// On each rival crowd: hands the crowd's marker (its first child) to every screen-edge pointer of its colour.
class EnemyArrowHandler : public host::ComponentOf<EnemyArrowHandler> {
public:
    std::string colorCode;                                 // the crowd's colour name, from its EnemyChangeEra
    std::vector<host::Ref<Window_QuestPointer>> pointers;  // every pointer in the scene, found at the first frame

    void OnCreated() override;
    // Pointers on interface panels that are still hidden count too.
    void OnFirstFrame() override;
};
