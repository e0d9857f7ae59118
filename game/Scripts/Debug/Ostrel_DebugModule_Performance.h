#pragma once

#include "game/Scripts/Debug/Ostrel_DebugModule.h"
#include "vehicle/Scripts/Others/Motra_Math.h"

/// Frame rate, memory and counts, the graphics and traffic switches that weigh on them, and a log of a line a second.
/// It measures while it is in view, and logs while it is the selected tab.
class Ostrel_DebugModule_Performance : public Ostrel_DebugModule {
    COMPONENT(Ostrel_DebugModule_Performance, Ostrel_DebugModule)
public:
    static constexpr size_t maxHistorySize = 300;

    Ref<Label> fpsStatsText, memoryStatsText, renderStatsText, physicsStatsText, objectCountsText;
    Ref<Dropdown> qualityDropdown;
    Ref<Toggle> vsyncToggle, shadowsToggle, postProcessToggle, trafficToggle;
    Ref<Slider> targetFPSSlider, trafficDensitySlider;
    Ref<Label> targetFPSText, trafficDensityText;
    Ref<Button> gcButton, clearCacheButton, exportLogButton;
    Ref<Toggle> profilerOverlayToggle;  ///< only logs

    std::vector<float> fpsHistory;  ///< oldest first
    float deltaTime = 0;            ///< real s of a frame, smoothed
    float averageFPS = 0, minFPS = 999, maxFPS = 0;
    float fps1Percent = 0, fpsPoint1Percent = 0;  ///< the lows of the history
    float peakMemory = 0;                         ///< MB
    int vehicleCount = 0, trafficCount = 0;       ///< at the last refresh
    std::string performanceLog;

    void TrackFPSHistory();
    void CalculatePercentiles();
    /// These three leave the stored options as they are.
    void UpdateShadowSettings(bool enabled);
    void UpdatePostProcessing(bool enabled);
    /// 1 is normal.
    void SetTrafficDensity(float density);
    /// Into the data folder.
    void ExportPerformanceLog();

    FIELDS(fpsStatsText, memoryStatsText, renderStatsText, physicsStatsText, objectCountsText, qualityDropdown,
           vsyncToggle, shadowsToggle, postProcessToggle, trafficToggle, targetFPSSlider, trafficDensitySlider,
           targetFPSText, trafficDensityText, gcButton, clearCacheButton, exportLogButton, profilerOverlayToggle,
           fpsHistory, deltaTime, averageFPS, minFPS, maxFPS, fps1Percent, fpsPoint1Percent, peakMemory, vehicleCount,
           trafficCount, performanceLog)

private:
    void OnInitialize() override;
    void OnModuleActivated() override;
    void OnModuleDeactivated() override { logger_.Stop(); }
    void OnModuleUpdate() override;
    void BindGraphics();
    void BindTraffic();
    void BindTools();

    float SmoothedFPS() const { return SafeDivide(1, deltaTime); }
    /// The options screen changes them too.
    void MirrorSettings();
    void ShowFrameRate();
    void ShowMemory();
    void ShowObjectCounts();
    Routine PerformanceLogger();

    RoutineHandle logger_;
};
