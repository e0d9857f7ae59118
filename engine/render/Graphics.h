#pragma once

#include <string_view>

/// What the last drawn frame cost, all passes and cameras together.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The graphics options that hold for all cameras; changes show in the next frame. Shadows on or off, anti-aliasing
/// and the draw distance belong to each `Camera`, and image effects to the `PostVolume`.
struct Graphics {
    static constexpr int kQualityLevels = 4, kMostLights = 8;

    /// What a quality level stands for.
    struct Quality {
        std::string_view name;
        float resolution;      ///< of the scene, as a share of the screen's; widgets are always sharp
        float detail;          ///< scales how far small things are drawn
        float shadowDistance;  ///< m
        bool clouds;
    };

    static Graphics& Current();
    /// The nearest level for a number out of range.
    static const Quality& QualityAt(int level);

    int qualityLevel = 2;      ///< 0 low .. 3 ultra
    int shadowMapSize = 1024;  ///< 256..2048
    bool softShadows = true;
    int maxLights = 4;  ///< point and spot lights in a view, 0..8
    bool ambientOcclusion = false;
    bool verticalSync = true;

    FrameStats lastFrame;  ///< zero until something is drawn
};
