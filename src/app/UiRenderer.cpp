/*
 * Turns a list of UI items into triangles and draws them blended, in list order. The draw method
 * sets the GL state and the pixel scale, then passes each item to addShape or addText, which
 * append vertices to the shared batch_. useTexture must run before an item's vertices are added:
 * on a change of texture it flushes what was gathered under the old one, so neighbouring items
 * with the same texture share a draw call. Texture 0 stands for plain shapes and their own
 * program.
 */
#include "app/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/TextOutline.h"
#include "app/UiShapes.h"

namespace {

// Maps logical pixels to clip space: on a screen 800 wide, x = 0 goes to -1, 400 to 0 and 800 to
// 1.
const char* const uiVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const textFragmentShader = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

const char* const shapeFragmentShader = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// The column of an alignment: left, centre, right.
int columnOf(host::TextAlignment alignment) { return static_cast<int>(alignment) % 3; }

// The lines of a text line up on the side the text sits on.
Platform::LineAlignment lineAlignment(host::TextAlignment alignment) {
    // The cast needs Platform::LineAlignment to number its values left, centre, right, as the
    // columns are.
    return static_cast<Platform::LineAlignment>(columnOf(alignment));
}

// Where a block of the given size starts inside `rect` for the alignment (bottom-left corner).
Vec2 alignedCorner(host::Rect rect, float width, float height, host::TextAlignment alignment) {
    const int column = columnOf(alignment);
    const int row = static_cast<int>(alignment) / 3;  // upper, middle, lower
    // The column takes 0, 1 or 2 halves of the spare width: a block 40 wide in a rectangle of 100
    // starts 0, 30 or 60 in. Rows count from the top but y grows upwards, hence 2 - row below. A
    // block larger than the rectangle gets a negative share and overhangs it.
    const float x = rect.x + (rect.width - width) * 0.5f * static_cast<float>(column);
    const float y = rect.y + (rect.height - height) * 0.5f * static_cast<float>(2 - row);
    return {x, y};
}

}  // namespace

UiRenderer::UiRenderer(Platform& platform)
    : textProgram_(std::make_unique<ShaderProgram>(uiVertexShader, textFragmentShader)),
      shapeProgram_(std::make_unique<ShaderProgram>(uiVertexShader, shapeFragmentShader)),
      texts_(platform) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // Bound before the attribute pointers are set, because each of those calls records the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(4 * sizeof(float)));
    glBindVertexArray(0);
    textProgram_->use();
    // Unit 0 is the one draw makes active. The uniform goes to the program in use, so use() has to
    // come first.
    glUniform1i(textProgram_->uniform("uTexture"), 0);
}

// Needs the GL context still current.
UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::draw(const std::vector<UiItem>& items, int logicalWidth, int logicalHeight, int pixelWidth,
                      int pixelHeight) {
    glViewport(0, 0, pixelWidth, pixelHeight);
    glDisable(GL_DEPTH_TEST);
    // A placement with a negative scale mirrors its triangles and reverses their winding, so
    // culling could drop them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);  // the picture stays opaque
    // Uniforms belong to a program, so both need the screen size, and it can change between
    // frames.
    for (const ShaderProgram* program : {textProgram_.get(), shapeProgram_.get()}) {
        program->use();
        glUniform2f(program->uniform("uScreen"), static_cast<float>(logicalWidth), static_cast<float>(logicalHeight));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    // Taken from the height alone, so the width must have the same ratio; logicalHeight must not
    // be 0. 1440 pixels over 720 logical ones give 2.
    pixelsPerLogical_ = static_cast<float>(pixelHeight) / static_cast<float>(logicalHeight);
    // With no value here, the first item of the frame always selects its program, whatever was in
    // use before.
    boundTexture_.reset();
    for (const UiItem& item : items) {
        if (item.kind == UiItem::Kind::Box) {
            useTexture(0);
            addShape(item);
        } else {
            addText(item);
        }
    }
    // No texture change follows the last item, so the rest of the batch is drawn here, before the
    // text cache ends its frame.
    flush();
    texts_.endFrame();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void UiRenderer::addText(const UiItem& item) {
    // A size of 12 at 1.5 pixels per logical pixel is rasterised at 18; one that rounds to 0 draws
    // nothing.
    const int pixelSize = static_cast<int>(std::lround(item.fontSize * pixelsPerLogical_));
    if (pixelSize <= 0) return;
    // An outline (grow above 0) is one picture made from the letters, larger than them on each side.
    const float outlinePixels = std::max(item.grow, 0.0f) * pixelsPerLogical_;
    const TextCache::Texture& texture = texts_.get(item.text, pixelSize, outlinePixels, lineAlignment(item.alignment));
    if (texture.id == 0) return;
    const float padding =
        outlinePixels > 0.0f ? static_cast<float>(TextOutline::padding(outlinePixels)) / pixelsPerLogical_ : 0.0f;
    const float width = static_cast<float>(texture.width) / pixelsPerLogical_;
    const float height = static_cast<float>(texture.height) / pixelsPerLogical_;
    // Aligns the letters without the outline's padding, so that an outline lands around its text;
    // the padding is put back when the quad is added.
    Vec2 corner = alignedCorner(item.rect, width - 2 * padding, height - 2 * padding, item.alignment);
    // An unturned text sits on whole framebuffer pixels, so that each texel lands on one pixel.
    if (item.placement.isIdentity())
        corner = {std::round(corner.x * pixelsPerLogical_) / pixelsPerLogical_,
                  std::round(corner.y * pixelsPerLogical_) / pixelsPerLogical_};
    useTexture(texture.id);
    addQuad(item.placement.corners({corner.x - padding, corner.y - padding, width, height}), item.color);
}

void UiRenderer::addShape(const UiItem& item) {
    // The placement is applied to corners that are already grown, so it scales the outline's width
    // too. The shape program reads no texture coordinates, hence the zeros.
    const auto vertex = [&item](Vec2 at) {
        const Vec2 placed = item.placement.apply(at);
        return Vertex{placed.x, placed.y, 0, 0, item.color.r, item.color.g, item.color.b, item.color.a};
    };
    // Each piece becomes a fan around its first corner, which works because pieces are convex:
    // four corners give the triangles 0-1-2 and 0-2-3.
    for (const UiShapes::Piece& piece : UiShapes::pieces(item.shape, item.rect, item.grow))
        for (std::size_t i = 1; i + 1 < piece.size(); ++i)
            batch_.insert(batch_.end(), {vertex(piece[0]), vertex(piece[i]), vertex(piece[i + 1])});
}

void UiRenderer::addQuad(const std::array<Vec2, 4>& corners, Color color) {
    // Corners from the bottom-left anticlockwise; the texture's first row is the top of the picture.
    const auto vertex = [&color](Vec2 at, float u, float v) {
        return Vertex{at.x, at.y, u, v, color.r, color.g, color.b, color.a};
    };
    const Vertex bottomLeft = vertex(corners[0], 0, 1);
    const Vertex bottomRight = vertex(corners[1], 1, 1);
    const Vertex topRight = vertex(corners[2], 1, 0);
    const Vertex topLeft = vertex(corners[3], 0, 0);
    batch_.insert(batch_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

// The flush comes before any change of program or texture, since the waiting vertices belong to
// the old ones. Two boxes, two texts sharing a texture and another box take three draw calls.
void UiRenderer::useTexture(GLuint texture) {
    if (boundTexture_ == texture) return;
    flush();
    if (texture == 0) {
        shapeProgram_->use();
    } else {
        // Switches program only when coming from shapes or from the start of a frame; from one
        // text to another just the texture changes.
        if (boundTexture_.value_or(0) == 0) textProgram_->use();
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    boundTexture_ = texture;
}

void UiRenderer::flush() {
    if (batch_.empty()) return;
    // The vertex array does not keep this binding, so it is made again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}
