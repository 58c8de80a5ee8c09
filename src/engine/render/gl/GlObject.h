#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// How many objects of the kinds below are alive, to show that nothing leaks.
inline int& LiveGlObjects() {
    static int count = 0;
    return count;
}

/// Owns the name of one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() {
        Generate(1, &_name);
        ++LiveGlObjects();
        ++Live;
    }
    ~GlObject() {
        Delete(1, &_name);
        --LiveGlObjects();
        --Live;
    }

    /// How many of this kind are alive.
    static inline int Live = 0;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

}  // namespace engine
