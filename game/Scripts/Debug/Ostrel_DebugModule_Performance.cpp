#include "game/Scripts/Debug/Ostrel_DebugModule_Performance.h"

#include <numeric>

#include "engine/audio/SoundClip.h"
#include "engine/core/Heap.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Base/Ostrel_Version.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using namespace Ostrel_DebugControls;
using Ostrel::DebugLog;

namespace {

constexpr float kRefreshInterval = 0.5f;  // s
constexpr float kSmoothing = 0.1f;        // of the gap, each frame
constexpr size_t kFewestSamplesForLows = 10;
constexpr size_t kLongestLog = 10000;  // characters; beyond it the older half goes

std::string_view QualityName() { return Graphics::QualityAt(Graphics::Current().qualityLevel).name; }

template <class T>
int CountRunning() {
    return std::ranges::count_if(Scenes::FindAll<T>(), &T::IsRunning);
}

int CountActive(const std::vector<SceneObject*>& objects) {
    int count = 0;
    for (const SceneObject* object : objects)
        if (object->IsActiveSelf()) count += 1 + CountActive(object->Children());
    return count;
}

// The renderer counts neither batches nor passes, and has a single shadow map.
std::string DescribeRendering() {
    const FrameStats& drawn = Graphics::Current().lastFrame;
    const int cascades = Camera::Main() && Camera::Main()->shadows ? 1 : 0;
    return fmt::format(
        "Rendering:\nBatches: N/A\nSetPass Calls: N/A\nShadow Cascades: {}\nResolution: {}x{}\nQuality: {}\n"
        "Draw Calls: {}\nTriangles: {}",
        cascades, Screen::Width(), Screen::Height(), QualityName(), drawn.drawCalls, Text::Grouped(drawn.triangles));
}

std::string DescribePhysics() {
    return fmt::format(
        "Physics:\nFixed Delta: {:.3f}s\nSolver Iterations: {}\nActive Rigidbodies: {}\n"
        "Active Colliders: {}",
        Clock::StepLength(), Physics::kSolverIterations, Physics::BodyCount(), CountRunning<Collider>());
}

std::string LogHeading() {
    return fmt::format(
        "Ostrel Performance Log\n{0}\nDate: {1}\nEngine Version: {2}\nPlatform: {3}\nDevice: {4}\nGPU: {5}\nCPU: {6}\n"
        "RAM: {7} MB\n{0}\n\n",
        std::string(20, '='), Text::LocalTime("%Y-%m-%d %H:%M:%S"), Ostrel_Version::version, Device::Platform(),
        Device::Model(), Device::Gpu(), Device::Processor(), Device::MemoryMB());
}

}  // namespace

// Controls

void Ostrel_DebugModule_Performance::OnInitialize() {
    moduleName = "Performance";
    BindGraphics();
    BindTraffic();
    BindTools();
}

void Ostrel_DebugModule_Performance::BindGraphics() {
    std::vector<std::string> levels;
    for (int level = 0; level < Graphics::kQualityLevels; ++level) levels.emplace_back(Graphics::QualityAt(level).name);
    if (qualityDropdown) qualityDropdown->SetOptions(std::move(levels));

    OnChange(qualityDropdown, this, [](int level) {
        Graphics::Current().qualityLevel = level;
        DebugLog("Quality level set to: {}", QualityName());
    });
    OnChange(targetFPSSlider, this, [this](int rate) {
        Clock::SetTargetFrameRate(rate);
        MirrorSettings();
    });
    OnChange(vsyncToggle, this, [](bool on) {
        Graphics::Current().verticalSync = on;
        DebugLog("VSync: {}", Text::Of(on));
    });
    OnChange(shadowsToggle, this, &Ostrel::SetShadows);
    OnChange(shadowsToggle, this, &Self::UpdateShadowSettings);
    OnChange(postProcessToggle, this, &Ostrel::SetImageEffects);
    OnChange(postProcessToggle, this, &Self::UpdatePostProcessing);
}

void Ostrel_DebugModule_Performance::BindTraffic() {
    const auto showDensity = [this](int percent) { Write(trafficDensityText, fmt::format("Density: {}%", percent)); };
    SetUp(trafficDensitySlider, 0, 200, 100);
    showDensity(100);

    OnChange(trafficDensitySlider, this, [this](float percent) { SetTrafficDensity(percent / 100); });
    OnChange(trafficDensitySlider, this, showDensity);
    OnChange(trafficToggle, this, [this](bool on) {
        Ostrel::ToggleTrafficPermanently(on);
        Allow(trafficDensitySlider, on);
    });
}

void Ostrel_DebugModule_Performance::BindTools() {
    OnChange(profilerOverlayToggle, this, [](bool on) { DebugLog("Profiler overlay: {}", Text::Of(on)); });
    OnClick(gcButton, this, [] {
        Heap::Trim();
        DebugLog("Garbage collection forced");
    });
    OnClick(clearCacheButton, this, [] {
        Resources::ReleaseUnused<SoundClip>();
        Resources::ReleaseUnused<Texture>();
        DebugLog("Cache cleared");
    });
    OnClick(exportLogButton, this, &Self::ExportPerformanceLog);
}

void Ostrel_DebugModule_Performance::MirrorSettings() {
    if (qualityDropdown) qualityDropdown->SetValueSilently(Graphics::Current().qualityLevel);
    Mirror(vsyncToggle, Graphics::Current().verticalSync);
    Mirror(shadowsToggle, Ostrel::GetShadows());
    Mirror(postProcessToggle, Ostrel::GetImageEffects());

    const int rate = Clock::TargetFrameRate();
    SetUp(targetFPSSlider, 20, 320, rate);
    Write(targetFPSText, rate > 0 ? fmt::format("Target FPS: {}", rate) : "Target FPS: Unlimited");
}

void Ostrel_DebugModule_Performance::UpdateShadowSettings(bool enabled) {
    for (Camera* camera : Scenes::FindAll<Camera>(Search::InactiveToo))
        if (!camera->target) camera->shadows = enabled;  // the minimap shows none
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_DebugModule_Performance::UpdatePostProcessing(bool enabled) {
    for (PostVolume* volume : Scenes::FindAll<PostVolume>()) volume->SetEnabled(enabled);
}

void Ostrel_DebugModule_Performance::SetTrafficDensity(float density) {
    Flox_TrafficSpawner* spawner = Flox_SceneManager::Instance().spawner;
    if (!spawner) return;
    spawner->maximumActiveVehicles = Ostrel::TrafficCap(density);
    DebugLog("Traffic density adjusted: {}% ({} vehicles)", static_cast<int>(density * 100),
             spawner->maximumActiveVehicles);
}

// Measuring

void Ostrel_DebugModule_Performance::OnModuleUpdate() {
    deltaTime += (Clock::RealFrameTime() - deltaTime) * kSmoothing;
    if (updateTimer.Tick(kRefreshInterval)) {
        MirrorSettings();
        ShowFrameRate();
        ShowMemory();
        Write(renderStatsText, DescribeRendering());
        Write(physicsStatsText, DescribePhysics());
        ShowObjectCounts();
    }
    TrackFPSHistory();
}

void Ostrel_DebugModule_Performance::TrackFPSHistory() {
    fpsHistory.push_back(SmoothedFPS());
    if (fpsHistory.size() > maxHistorySize) fpsHistory.erase(fpsHistory.begin());
    averageFPS = std::reduce(fpsHistory.begin(), fpsHistory.end()) / fpsHistory.size();
}

void Ostrel_DebugModule_Performance::CalculatePercentiles() {
    if (fpsHistory.size() < kFewestSamplesForLows) return;
    std::vector<float> sorted = fpsHistory;
    std::ranges::sort(sorted);
    fps1Percent = sorted[sorted.size() / 100];
    fpsPoint1Percent = sorted[sorted.size() / 1000];
}

void Ostrel_DebugModule_Performance::ShowFrameRate() {
    // The smoothed time starts at 0, so the first frame would set the maximum for good.
    if (fpsHistory.empty()) return Write(fpsStatsText, "FPS Statistics:\n(Measuring)");

    const float current = SmoothedFPS();
    minFPS = std::min(minFPS, current);
    maxFPS = std::max(maxFPS, current);
    CalculatePercentiles();
    Write(fpsStatsText, fmt::format("<color={}>FPS Statistics:\nCurrent: {:.1f} FPS ({:.1f}ms)\nAverage: {:.1f} FPS\n"
                                    "Min/Max: {:.1f} / {:.1f}\n1% Low: {:.1f} FPS\n0.1% Low: {:.1f} FPS</color>",
                                    std::array{"red", "yellow", "green"}[GradeFrameRate(current)], current,
                                    deltaTime * 1000, averageFPS, minFPS, maxFPS, fps1Percent, fpsPoint1Percent));
}

// There is no collector, and so no managed heap.
void Ostrel_DebugModule_Performance::ShowMemory() {
    const Heap::Usage heap = Heap::Measure();
    peakMemory = std::max(peakMemory, heap.usedMB);
    Write(memoryStatsText, fmt::format("Memory Usage:\nManaged: N/A\nAllocated: {:.1f} MB\nReserved: {:.1f} MB\n"
                                       "Peak: {:.1f} MB\nGC Collections: N/A",
                                       heap.usedMB, heap.reservedMB, peakMemory));
}

void Ostrel_DebugModule_Performance::ShowObjectCounts() {
    vehicleCount = Scenes::FindAll<Motra_CarController>().size();
    trafficCount = Scenes::FindAll<Flox_CarController>().size();
    Write(objectCountsText,
          fmt::format("Active Objects:\nPlayer Vehicles: {}\nTraffic Vehicles: {}\nTotal GameObjects: {}\n"
                      "Active Cameras: {}",
                      vehicleCount, trafficCount, CountActive(Scenes::Roots()), CountRunning<Camera>()));
}

// The log

void Ostrel_DebugModule_Performance::OnModuleActivated() {
    if (!logger_.IsRunning()) logger_ = Start(PerformanceLogger());
}

Routine Ostrel_DebugModule_Performance::PerformanceLogger() {
    while (true) {
        co_await Seconds(1);
        performanceLog +=
            fmt::format("[{}] FPS: {:.1f}, Memory: {:.1f}MB, Vehicles: {}, Traffic: {}\n", Text::LocalTime("%H:%M:%S"),
                        SmoothedFPS(), Heap::Measure().usedMB, vehicleCount, trafficCount);
        if (performanceLog.size() > kLongestLog) performanceLog.erase(0, kLongestLog / 2);
    }
}

void Ostrel_DebugModule_Performance::ExportPerformanceLog() {
    const Files::Path file = Files::DataFolder() / Text::LocalTime("Ostrel_Performance_%Y-%m-%d_%H-%M-%S.txt");
    if (const Status written = Files::Write(file, LogHeading() + performanceLog))
        DebugLog("Performance log exported: {}", file.string());
    else
        Ostrel::DebugLogError("Performance log not exported: {}", written.Error());
}
