#pragma once

namespace platform {

/// Keeps an OpenGL ES 3 context with no window current. Throws when the machine cannot give one.
class OffscreenGl {
public:
    OffscreenGl();
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

private:
    void* _display;
    void* _context = nullptr;
};

}  // namespace platform
