#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/Gl.h"
#include "app/ShaderProgram.h"
#include "app/TextCache.h"
#include "app/UiItem.h"

class Platform;

// Draws UI items over the 3D view, in their order, in as few draw calls as the textures allow: shapes as plain
// coloured triangles (no texture read: a software renderer fills the large panels and the end screens' dimming the
// faster for it), texts as quads of their cached text texture, each through the item's placement. Texts
// are rasterised at the framebuffer's pixel size and, unless turned, placed on whole pixels, so they stay sharp at any
// window size.
class UiRenderer {
public:
    explicit UiRenderer(Platform& platform);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // `logicalWidth` x `logicalHeight` is the logical screen, which covers the framebuffer's pixels.
    void draw(const std::vector<UiItem>& items, int logicalWidth, int logicalHeight, int pixelWidth, int pixelHeight);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };

    void addQuad(const std::array<Vec2, 4>& corners, Color color);
    void addText(const UiItem& item);
    void addShape(const UiItem& item);
    // `texture` 0 draws plain shapes.
    void useTexture(GLuint texture);
    void flush();

    std::unique_ptr<ShaderProgram> textProgram_;
    std::unique_ptr<ShaderProgram> shapeProgram_;
    TextCache texts_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    std::optional<GLuint> boundTexture_;  // nothing before the first item of a frame
    std::vector<Vertex> batch_;
    float pixelsPerLogical_ = 1.0f;
};
