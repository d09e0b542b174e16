/*
 * Asks the current OpenGL context for its renderer name, largest texture side, video memory and
 * device id, and passes them to SystemInfo in one call. Vendor extensions are tried for the memory
 * first; Mesa's GLX query then fills in the memory if it is still zero and supplies the device id.
 */
#include "platform/sdl/GlDeviceFacts.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/gl.h>

#include <string>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <epoxy/glx.h>
#endif

#include "platform/SystemInfo.h"

namespace regolith {

namespace {

// NVIDIA's and AMD's own queries, in kilobytes.
constexpr GLenum kNvDedicatedMemory = 0x9047;
constexpr GLenum kAtiTextureFreeMemory = 0x87FC;

// Zero in either field means the driver did not tell.
struct Memory {
    int megabytes = 0;
    int deviceId = 0;
};

Memory FromGlExtensions() {
    Memory m;
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kb = 0;
        glGetIntegerv(kNvDedicatedMemory, &kb);
        m.megabytes = kb / 1024;
    } else if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        // Free texture memory is all this extension tells.
        GLint kb[4] = {};
        // The query writes four integers, so kb must hold four; the first is the total free, and
        // 8388608 KB there gives 8192 MB.
        glGetIntegerv(kAtiTextureFreeMemory, kb);
        m.megabytes = kb[0] / 1024;
    }
    return m;
}

// Mesa's drivers answer through GLX when the window is an X11 one with a GLX context.
void FromMesaRenderer(Memory& m) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the caller has filled in the version.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    if (display == nullptr || !epoxy_has_glx(display) || glXGetCurrentContext() == nullptr ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_query_renderer")) {
        return;
    }
    unsigned int value = 0;
    // Mesa answers in megabytes already, so nothing is divided; a figure from the vendor
    // extensions is kept.
    if (m.megabytes == 0 && glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VIDEO_MEMORY_MESA, &value)) {
        m.megabytes = int(value);
    }
    // Software renderers answer with all bits set: no device.
    if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_DEVICE_ID_MESA, &value) && value != 0xFFFFFFFFu) {
        m.deviceId = int(value);
    }
#else
    (void)m;
#endif
}

}  // namespace

void ReportGlDeviceFacts() {
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Memory memory = FromGlExtensions();
    FromMesaRenderer(memory);
    SystemInfo::SetGraphicsDevice(renderer != nullptr ? renderer : "OpenGL", memory.megabytes, maxTexture,
                                  memory.deviceId);
}

}  // namespace regolith
