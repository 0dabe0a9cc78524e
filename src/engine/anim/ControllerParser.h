#pragma once
#include <yaml-cpp/yaml.h>

#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// Builds a controller from its parsed file (format: docs/animation-format.md). Sprite names
// resolve through ctx.spriteId; any fault is a ContentError at the line of the bad node.
AnimationController ParseController(const std::string& name, const YAML::Node& root, const LoadContext& ctx);

}  // namespace engine
