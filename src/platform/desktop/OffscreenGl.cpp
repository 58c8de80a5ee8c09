/*
 * Makes an OpenGL ES 3 context on a display without a window system and keeps it current until
 * destruction.
 */
#include "platform/desktop/OffscreenGl.h"

// Keeps the X11 headers and their macros out.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace platform {

OffscreenGl::OffscreenGl() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    // OpenGL ES is EGL's default API, so no eglBindAPI call is needed.
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr)) {
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    // A failed eglInitialize leaves the context null and ends here too.
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        throw std::runtime_error("cannot make an off-screen OpenGL ES 3 context");
    }
}

OffscreenGl::~OffscreenGl() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

}  // namespace platform
