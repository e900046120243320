#pragma once
// OpenGL 3.3 core entry points, used only in the GLES3-compatible subset (no fixed function, no geometry shaders),
// so the same drawing code can run on a WebGL2 or GLES3 context.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
