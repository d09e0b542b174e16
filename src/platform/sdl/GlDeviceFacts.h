#pragma once

namespace regolith {

// Tells SystemInfo what the current OpenGL context runs on: the renderer's name, its video memory
// and device id where the driver reports them, and the largest texture side. Call with the
// context current.
void ReportGlDeviceFacts();

}  // namespace regolith
