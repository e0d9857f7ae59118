/*
 * Lists enabled environments in the Stage and gives the look of the last one listed, or a default
 * day when there is none.
 */
#include "engine/render/Environment.h"

#include "engine/render/Stage.h"

Environment::Look Environment::Look::Night() {
    return {.zenith = Color::Hex(0x070c22),
            .horizon = Color::Hex(0x27304f),
            .ground = Color::Hex(0x101218),
            .cloud = Color::Hex(0x2c3554),
            .cloudCover = 0.25f,
            .stars = 1,
            .ambientAbove = Color::Hex(0x4a5680),
            .ambientBelow = Color::Hex(0x3c3844),
            .fogStart = 30,
            .fogEnd = 750};
}

const Environment::Look& Environment::Current() {
    static const Look kDay;
    const auto& running = Service<Stage>().environments.Members();
    // This refers to the component's own look, so later edits show through it, and it must not
    // outlive the component.
    return running.empty() ? kDay : running.back()->look;
}

void Environment::OnEnable() { Service<Stage>().environments.Add(*this); }
void Environment::OnDisable() { Service<Stage>().environments.Remove(*this); }
