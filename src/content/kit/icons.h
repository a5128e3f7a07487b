#pragma once

#include "engine/core/bitmap.h"

/// White signs on a clear square, to be tinted. `Stencil` draws more.
namespace content::icons {

using engine::Bitmap;

Bitmap run();
Bitmap jump();
Bitmap crouch();
Bitmap hand();
Bitmap drop();
Bitmap scan();
/// A bolt: switches on, or swings, what is held.
Bitmap activate();
Bitmap turnAround();

Bitmap chat();
Bitmap emote();
Bitmap microphone();
Bitmap microphoneOff();
Bitmap pause();
Bitmap players();
Bitmap gear();
Bitmap globe();

Bitmap close();
Bitmap check();
Bitmap arrowLeft();
Bitmap arrowRight();
Bitmap arrowUp();
Bitmap arrowDown();

Bitmap ring();
/// For a progress that fills clockwise.
Bitmap thickRing();
Bitmap disc();

} // namespace content::icons
