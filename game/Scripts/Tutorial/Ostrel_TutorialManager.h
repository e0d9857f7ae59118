#pragma once

#include <deque>

#include "engine/scene/Template.h"
#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialData.h"

class Ostrel_TutorialPopup;

/// Shows the tutorials that the game asks for, one at a time and each once in a player's life. It outlives scenes.
class Ostrel_TutorialManager : public AOstrel_Manager {
    COMPONENT(Ostrel_TutorialManager, AOstrel_Manager)
public:
    using TutorialID = Ostrel_TutorialData::TutorialID;
    using TutorialCategory = Ostrel_TutorialData::TutorialCategory;

    static Ostrel_TutorialManager* Instance() { return FirstInScene<Ostrel_TutorialManager>(); }
    /// `ShowTutorialSequence` on the manager, if there is one.
    static void Request(std::initializer_list<TutorialID> tutorialIDs);

    std::vector<Shared<Ostrel_TutorialData>> allTutorials;
    Shared<Template> tutorialPopupPrefab;
    bool tutorialsEnabled = true;

    /// True if it is now waiting or on screen.
    bool ShowTutorial(TutorialID tutorialID);
    void ShowTutorialSequence(const std::vector<TutorialID>& tutorialIDs);
    void CompleteTutorial(TutorialID tutorialID);
    /// For good.
    void SkipAllTutorials();
    void ResetAllTutorials();

    bool IsTutorialCompleted(TutorialID tutorialID) const;
    bool IsCategoryCompleted(TutorialCategory category) const;
    float GetCompletionPercentage() const;
    /// Null if there is none.
    Shared<Ostrel_TutorialData> GetTutorialData(TutorialID tutorialID) const;

    void OnPopupDismissed(const Ostrel_TutorialPopup& popup);
    /// Made if the scene has none; null if it has no canvas either.
    static SceneObject* GetPopupParent();

    FIELDS(allTutorials, tutorialPopupPrefab, tutorialsEnabled, currentPopupInstance_)

private:
    void OnCreate() override { KeepOnly(Instance()); }
    void OnFirstFrame() override;
    void OnDisable() override { DropAll(); }

    Routine ShowQueue();
    bool OpenPopup(const Ostrel_TutorialData& tutorial);
    void DropAll();

    Ref<Ostrel_TutorialPopup> currentPopupInstance_;
    std::deque<Shared<Ostrel_TutorialData>> tutorialQueue_;
    RoutineHandle showing_;
};
