#include "game/Scripts/Tutorial/Ostrel_TutorialData.h"

#include "engine/input/Input.h"

std::string Ostrel_TutorialData::Description() const {
    return Input::IsTouchDevice() && !touchDescription.empty() ? touchDescription : tutorialDescription;
}
