/*
 * Defines the audio backend's destructor out of line, in one translation unit.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

}  // namespace engine
