#pragma once
// What the targets with windows share: an application on the offscreen platform.

namespace fuzz {
// Creates, once, the QApplication of a GUI target on the offscreen platform, with settings
// and standard folders in test mode, and installs the prompt service that never blocks.
void IniciarQt(char** argv);
} // namespace fuzz
