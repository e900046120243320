/*
 * Draws a scene draw list with instanced OpenGL calls: floors first, then opaque shapes, blob
 * shadows and, blended last, transparent shapes. Instances outside the view are dropped, and
 * shapes small on screen go to a coarser mesh. The scratch lists are shared by the steps and
 * refilled for each group, so a group must be drawn before the next one is gathered. A floor layer
 * that fills the picture becomes the clear colour, which ties together the clear, the floor pass
 * and the lighting formula. Each step relies on the GL state the one before it leaves.
 */
#include "app/SceneRenderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/FloorCover.h"
#include "app/MeshGeometry.h"
#include "app/ViewFrustum.h"

namespace {

// Distances from the camera: no fog up to the first, only sky from the second, half and half at
// 165. The floor pass uses the first as well, to tell which patches look exactly like the clear
// colour.
constexpr float fogStart = 70.0f;
constexpr float fogEnd = 260.0f;
constexpr float shadowHeight = 0.02f;                    // just above a floor at height 0
constexpr float shadowDarkness = 0.5f;                   // the most a shadow takes from the colour
constexpr Vec3 towardLight{0.3294f, 0.8471f, -0.4235f};  // (0.35, 0.9, -0.45) made unit length
// Shares of a surface's colour lit by the ambience, by the sky (fully when facing up) and by the sun (fully when
// facing it).
constexpr float ambientLight = 0.36f;
// These shares are used by the vertex shader and again by litFacingUp; the two have to agree.
constexpr float skyLight = 0.22f;
constexpr float sunLight = 0.55f;
// Radius of a ball around each shape at scale 1, by shape: cube, sphere, capsule, cylinder, plane, cone, gem and
// the two checkers.
constexpr float boundingRadius[] = {0.867f, 0.5f, 1.0f, 1.119f, 7.072f, 0.708f, 0.708f, 0.708f, 0.708f};

// The attribute locations must match createMesh and createShapeMeshes; the model matrix takes 2 to
// 5, one for each column. Dividing the normal by the squared scale and then multiplying by the
// model matrix leaves one division by the scale: on an axis scaled by 2 it is a quarter, then
// doubled, so a half. The lower bound of 1e-8 keeps an axis of scale 0 from dividing by zero.
const char* const meshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uTowardLight;
uniform vec3 uLight;
uniform vec3 uCamera;
uniform vec3 uSky;
uniform vec2 uFog;
uniform float uAlphaScale;
out vec4 vColor;
// Lit and fogged per vertex: the shapes are small on screen and the floor is a grid, and a software renderer
// spends most of its time per pixel.
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // The inverse transpose of rotation x scale applied to a normal: the model matrix with each axis scaled twice.
    vec3 squaredScale = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                             dot(aModel[2].xyz, aModel[2].xyz));
    vec3 n = normalize(mat3(aModel) * (aNormal / max(squaredScale, vec3(1e-8))));
    float diffuse = max(dot(n, uTowardLight), 0.0);
    float skyShare = 0.5 + 0.5 * n.y;
    vec3 lit = aColor.rgb * (uLight.x + uLight.y * skyShare + uLight.z * diffuse);
    float fog = smoothstep(uFog.x, uFog.y, distance(world.xyz, uCamera));
    vColor = vec4(mix(lit, uSky, fog), aColor.a * uAlphaScale);
    gl_Position = uViewProjection * world;
}
)";

// The colour arrives lit and fogged, so nothing is left to do per pixel but interpolate it.
const char* const meshFragmentShader = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// aBlob is a SceneDrawList::Shadow as it lies in memory: x, z, radius, strength. The same doubled
// position serves as the offset and, times the radius, as the distance from the centre, so an
// offset of length 1 lies exactly on the shadow's edge, where the fade ends.
const char* const shadowVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aBlob;
uniform mat4 uViewProjection;
uniform float uHeight;
out vec2 vOffset;
flat out float vStrength;
void main() {
    vOffset = aPosition.xz * 2.0;
    vStrength = aBlob.w;
    vec3 world = vec3(aBlob.x + aPosition.x * 2.0 * aBlob.z, uHeight, aBlob.y + aPosition.z * 2.0 * aBlob.z);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The alpha written is the share of the colour that the shadow leaves; uApplying writes 1, the alpha of a picture
// whose shadows are done.
const char* const shadowFragmentShader = R"(
precision mediump float;
in vec2 vOffset;
flat in float vStrength;
uniform float uDarkness;
uniform float uApplying;
out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.35, 1.0, length(vOffset));
    fragColor = vec4(0.0, 0.0, 0.0, max(1.0 - fade * vStrength * uDarkness, uApplying));
}
)";

// The matrix is sent untransposed, so Mat4 has to store its floats column by column.
void setMatrix(const ShaderProgram& program, const char* name, const Mat4& m) {
    glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, m.m);
}

// Giving the buffer new storage first means the driver need not wait for draws that still read the
// old contents. The buffer keeps its name, so the attribute pointers recorded in the vertex arrays
// stay valid.
void uploadStream(GLuint buffer, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);  // orphan the last frame's
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// With a buffer bound, glVertexAttribPointer takes an offset into it in the guise of a pointer.
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

void clearTo(Color colour, int width, int height, GLbitfield buffers) {
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask: with it off, the depth buffer would keep its old contents.
    glDepthMask(GL_TRUE);
    // Alpha is cleared to 1 because drawShadows gathers the share of light left in the alpha
    // channel and starts from there.
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glClear(buffers);
}

}  // namespace

// Creates GL objects, so a GL context must be current by now.
SceneRenderer::SceneRenderer()
    : meshProgram_(std::make_unique<ShaderProgram>(meshVertexShader, meshFragmentShader)),
      shadowProgram_(std::make_unique<ShaderProgram>(shadowVertexShader, shadowFragmentShader)) {
    createShapeMeshes();
    createShadowMesh();
}

// Needs the same context to be current. The two programs are released after this body, when their
// pointers are destroyed.
SceneRenderer::~SceneRenderer() {
    auto release = [](ShapeMesh& mesh) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        const GLuint buffers[] = {mesh.vertices, mesh.indices, mesh.instances};
        glDeleteBuffers(3, buffers);
    };
    for (ShapeMesh& mesh : fineShapes_) release(mesh);
    for (ShapeMesh& mesh : coarseShapes_) release(mesh);
    release(shadowQuad_);
}

namespace {

// Uploads the geometry into a new vertex array with position (0) and normal (1) attributes and an empty instance
// buffer, which stays bound to GL_ARRAY_BUFFER for the caller to describe.
void createMesh(const MeshGeometry& geometry, GLuint& vertexArray, GLuint& vertices, GLuint& indices, GLuint& instances,
                GLsizei& indexCount) {
    glGenVertexArrays(1, &vertexArray);
    // Bound before the buffers because the vertex array records the index buffer's binding and the
    // attribute pointers. The GL_ARRAY_BUFFER binding itself is not part of it; each pointer call
    // notes the buffer bound at that moment.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshGeometry::Vertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshGeometry::Vertex), byteOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshGeometry::Vertex), byteOffset(sizeof(Vec3)));
    glGenBuffers(1, &indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint16_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    indexCount = static_cast<GLsizei>(geometry.indices.size());
    glGenBuffers(1, &instances);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
}

}  // namespace

void SceneRenderer::createShapeMeshes() {
    // The first 9 rounds make the fine meshes, the next 9 the coarse ones: m = 11 is the coarse
    // mesh of shape 2.
    for (std::size_t m = 0; m < 2 * SceneDrawList::shapeCount; ++m) {
        const std::size_t s = m % SceneDrawList::shapeCount;
        const bool fine = m < SceneDrawList::shapeCount;
        ShapeMesh& mesh = fine ? fineShapes_[s] : coarseShapes_[s];
        createMesh(MeshGeometry::of(static_cast<host::PrimitiveShape>(s),
                                    fine ? MeshGeometry::Detail::Fine : MeshGeometry::Detail::Coarse),
                   mesh.vertexArray, mesh.vertices, mesh.indices, mesh.instances, mesh.indexCount);
        constexpr auto stride = static_cast<GLsizei>(sizeof(SceneDrawList::Instance));
        // A mat4 attribute is fed as four vec4 columns, at bytes 0, 16, 32 and 48 of an instance;
        // the colour follows at 64, and the next instance starts at 80.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(2 + column);
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(column * 4 * sizeof(float)));
            // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
            glVertexAttribDivisor(2 + column, 1);
        }
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(sizeof(Mat4)));
        glVertexAttribDivisor(6, 1);
    }
    // Unbound so that later buffer and attribute calls can't change the last mesh by accident.
    glBindVertexArray(0);
}

void SceneRenderer::createShadowMesh() {
    createMesh(MeshGeometry::unitSquare(), shadowQuad_.vertexArray, shadowQuad_.vertices, shadowQuad_.indices,
               shadowQuad_.instances, shadowQuad_.indexCount);
    glEnableVertexAttribArray(1);  // replaces the normal: one blob per instance
    // Reads from the instance buffer that createMesh left bound; the order of Shadow's four floats
    // is therefore part of the shader's input.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(SceneDrawList::Shadow), byteOffset(0));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
}

// The vertex shader's lighting for a normal straight up and no fog: the sky share is 1 and the
// sun's is the light's y, so 0.36 + 0.22 + 0.55 * 0.8471, about 1.046. If this and the shader
// drift apart, the cleared part of a floor shows a different colour from its drawn patches.
Color SceneRenderer::litFacingUp(Color colour) {
    const float light = ambientLight + skyLight + sunLight * std::max(towardLight.y, 0.0f);
    return {colour.r * light, colour.g * light, colour.b * light, colour.a};
}

void SceneRenderer::clear(int viewportWidth, int viewportHeight) {
    clearTo(skyColor, viewportWidth, viewportHeight, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::beginFrame(int viewportWidth, int viewportHeight) {
    // Clears depth only. The colour has to wait for draw, which picks it from the floors; draw in
    // turn doesn't clear depth, so this call or clear must come before it.
    clearTo(skyColor, viewportWidth, viewportHeight, GL_DEPTH_BUFFER_BIT);
    glFlush();
}

void SceneRenderer::draw(const SceneDrawList& list, const View& view, int viewportWidth, int viewportHeight) {
    // Gathered before the clear because the floors decide its colour. An index equal to the list's
    // size means that no layer fills the picture, and the sky colour is used.
    const std::size_t cover = gatherFloors(list.opaque, view);
    clearTo(cover < floorScratch_.size() ? litFacingUp(floorScratch_[cover].instance.color) : skyColor, viewportWidth,
            viewportHeight, GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // GL's default is counter-clockwise; with the wrong winding the culling would remove the
    // outsides of the shapes.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // The floors leave no depth behind, so they have to be drawn before everything that should
    // cover them.
    drawFloors(cover, view);
    // Sends the clear and the floors, the most pixels of the picture, on their way: a renderer that draws on other
    // threads (a software one) starts on them while the shapes are still being given.
    glFlush();
    drawInstances(list.opaque, view, 1.0f);
    // Placed after the opaque shapes, whose depth hides the shadows behind them, and before the
    // transparent ones, which are then not darkened.
    drawShadows(list.shadows, view);
    // Set here whether or not there were shadows: drawShadows returns early without any, and
    // otherwise leaves its own blend factors.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);  // the alpha channel stays 1
    // Transparent shapes are still tested against the opaque ones but don't hide each other.
    glDepthMask(GL_FALSE);
    drawInstances(list.transparent, view, 1.0f);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void SceneRenderer::useMeshProgram(const View& view, float alphaScale) {
    meshProgram_->use();
    glUniform1f(meshProgram_->uniform("uAlphaScale"), alphaScale);
    setMatrix(*meshProgram_, "uViewProjection", view.viewProjection);
    glUniform3f(meshProgram_->uniform("uTowardLight"), towardLight.x, towardLight.y, towardLight.z);
    glUniform3f(meshProgram_->uniform("uLight"), ambientLight, skyLight, sunLight);
    glUniform3f(meshProgram_->uniform("uCamera"), view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    glUniform3f(meshProgram_->uniform("uSky"), skyColor.r, skyColor.g, skyColor.b);
    glUniform2f(meshProgram_->uniform("uFog"), fogStart, fogEnd);
}

void SceneRenderer::drawInstances(
    const std::array<std::vector<SceneDrawList::Instance>, SceneDrawList::shapeCount>& groups, const View& view,
    float alphaScale) {
    useMeshProgram(view, alphaScale);
    for (std::size_t s = 0; s < SceneDrawList::shapeCount; ++s) {
        // The floors are already in the picture; their groups are left to drawFloors.
        if (isFloor(static_cast<host::PrimitiveShape>(s))) continue;
        // Refills both scratch lists, so both draws must come before the next shape's turn.
        sortForDrawing(static_cast<host::PrimitiveShape>(s), groups[s], view);
        drawMesh(fineShapes_[s], fineScratch_);
        drawMesh(coarseShapes_[s], coarseScratch_);
    }
}

bool SceneRenderer::isFloor(host::PrimitiveShape shape) {
    return shape == host::PrimitiveShape::CheckerEven || shape == host::PrimitiveShape::CheckerOdd;
}

// Returns where the highest layer that fills the picture starts in `floorScratch_`, or the list's
// size if there is none.
std::size_t SceneRenderer::gatherFloors(
    const std::array<std::vector<SceneDrawList::Instance>, SceneDrawList::shapeCount>& groups, const View& view) {
    floorScratch_.clear();
    for (const host::PrimitiveShape shape : {host::PrimitiveShape::CheckerEven, host::PrimitiveShape::CheckerOdd})
        for (const SceneDrawList::Instance& instance : groups[SceneDrawList::slot(shape)])
            floorScratch_.push_back({instance.model.at(1, 3), shape, instance});
    // coversView and drawFloors both need equal heights side by side with the even half first.
    // Heights are compared exactly, so 0 and 0.001 are two layers.
    std::stable_sort(floorScratch_.begin(), floorScratch_.end(), [](const Floor& a, const Floor& b) {
        return a.height < b.height || (a.height == b.height && a.shape < b.shape);
    });
    // Goes from the top layer down, since the highest one that fills the picture hides all below
    // it. With heights 0, 0, 1, 1 it tries [2, 4) first and then [0, 2).
    for (std::size_t end = floorScratch_.size(); end > 0;) {
        std::size_t first = end;
        while (first > 0 && floorScratch_[first - 1].height == floorScratch_[end - 1].height) --first;
        if (coversView(first, end, view)) return first;
        end = first;
    }
    return floorScratch_.size();
}

// The even half of the layer in [first, end) is its first part (the sort puts it there): one colour, filling the
// picture.
bool SceneRenderer::coversView(std::size_t first, std::size_t end, const View& view) {
    const std::optional<std::array<Vec3, 4>> footprint =
        FloorCover::footprint(view.viewProjection, floorScratch_[first].height);
    // Without a footprint there is nothing to compare the patches with, so the layer counts as not
    // covering and is drawn in the usual way.
    if (!footprint) return false;
    coverScratch_.clear();
    for (std::size_t i = first; i < end && floorScratch_[i].shape == host::PrimitiveShape::CheckerEven; ++i) {
        const Color& colour = floorScratch_[i].instance.color;
        const Color& firstColour = floorScratch_[first].instance.color;
        // One clear colour can stand in for the even half only if all its patches share it.
        if (colour.r != firstColour.r || colour.g != firstColour.g || colour.b != firstColour.b) return false;
        coverScratch_.push_back(floorScratch_[i].instance);
    }
    return FloorCover::covers(*footprint, coverScratch_);
}

// Lowest first, each height's two checker halves in their own calls; depth is neither tested nor written, which
// spares a software renderer the depth work of the largest surfaces on screen. When the layer from `cover` fills
// the picture, the picture was cleared to its even half's unfogged colour: of that half only the patches the fog
// reaches are drawn, and the floors beneath not at all.
void SceneRenderer::drawFloors(std::size_t cover, const View& view) {
    // Without a covering layer `cover` equals the list's size: drawing starts at the lowest floor,
    // and no group below matches it.
    const std::size_t first = cover < floorScratch_.size() ? cover : 0;
    if (first == floorScratch_.size()) return;
    useMeshProgram(view, 1.0f);
    glDisable(GL_DEPTH_TEST);
    const ViewFrustum frustum(view.viewProjection);
    const float radius = boundingRadius[SceneDrawList::slot(host::PrimitiveShape::CheckerEven)];
    // Each round takes the run of one height and one shape and draws it in one call. The rising
    // order stands in for the depth test, which is off here.
    for (std::size_t group = first; group < floorScratch_.size();) {
        const bool clearedTo = group == cover && floorScratch_[group].shape == host::PrimitiveShape::CheckerEven;
        std::size_t end = group;
        fineScratch_.clear();
        for (; end < floorScratch_.size() && floorScratch_[end].height == floorScratch_[group].height &&
               floorScratch_[end].shape == floorScratch_[group].shape;
             ++end) {
            const Mat4& m = floorScratch_[end].instance.model;
            // Up to the fog's start a patch has exactly the colour the picture was cleared to, so
            // drawing it would change nothing.
            if (clearedTo && FloorCover::withinReach(m, view.cameraPosition, fogStart)) continue;
            const Vec3 centre{m.at(0, 3), m.at(1, 3), m.at(2, 3)};
            const float scale = std::max(Vec3{m.at(0, 0), m.at(1, 0), m.at(2, 0)}.length(),
                                         Vec3{m.at(0, 2), m.at(1, 2), m.at(2, 2)}.length());
            if (frustum.touchesSphere(centre, scale * radius)) fineScratch_.push_back(floorScratch_[end].instance);
        }
        drawMesh(fineShapes_[SceneDrawList::slot(floorScratch_[group].shape)], fineScratch_);
        group = end;
    }
    // The opaque shapes that follow need the test again.
    glEnable(GL_DEPTH_TEST);
}

void SceneRenderer::sortForDrawing(host::PrimitiveShape shape, const std::vector<SceneDrawList::Instance>& instances,
                                   const View& view) {
    fineScratch_.clear();
    coarseScratch_.clear();
    const ViewFrustum frustum(view.viewProjection);
    const Mat4& vp = view.viewProjection;
    const float shapeRadius = boundingRadius[SceneDrawList::slot(shape)];
    for (const SceneDrawList::Instance& instance : instances) {
        const Mat4& m = instance.model;
        const Vec3 centre{m.at(0, 3), m.at(1, 3), m.at(2, 3)};
        // The largest of the three axis scales is used so that the ball encloses an unevenly
        // scaled shape: a cube scaled 1 x 4 x 1 gets a radius of 4 * 0.867, about 3.47.
        const float scale = std::max({Vec3{m.at(0, 0), m.at(1, 0), m.at(2, 0)}.length(),
                                      Vec3{m.at(0, 1), m.at(1, 1), m.at(2, 1)}.length(),
                                      Vec3{m.at(0, 2), m.at(1, 2), m.at(2, 2)}.length()});
        if (!frustum.touchesSphere(centre, scale * shapeRadius)) continue;
        // Clip w is the depth in front of the camera.
        const float depth = vp.at(3, 0) * centre.x + vp.at(3, 1) * centre.y + vp.at(3, 2) * centre.z + vp.at(3, 3);
        // The size in pixels is about scale * focalPixels / depth: scale 1 with 800 focal pixels
        // at depth 40 gives 20. Multiplying the limit by the depth saves the division. A centre
        // level with or behind the camera has no such size, and the instance keeps the fine mesh.
        const bool small = depth > 0.0f && scale * view.focalPixels < coarseBelowPixels * depth;
        (small ? coarseScratch_ : fineScratch_).push_back(instance);
    }
}

void SceneRenderer::drawMesh(const ShapeMesh& mesh, const std::vector<SceneDrawList::Instance>& instances) {
    if (instances.empty()) return;
    glBindVertexArray(mesh.vertexArray);
    // Replaces the mesh's instances from any earlier draw, so one mesh's buffer serves the opaque
    // and then the transparent pass.
    uploadStream(mesh.instances, instances.data(), instances.size() * sizeof(SceneDrawList::Instance));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

// Darkens the picture in two passes over the same quads, with its alpha channel as the store
// between them. This works because alpha is about 1 beforehand: the clear writes 1, and the opaque
// groups hold only colours of alpha 0.999 or more.
void SceneRenderer::drawShadows(const std::vector<SceneDrawList::Shadow>& shadows, const View& view) {
    if (shadows.empty()) return;
    shadowProgram_->use();
    setMatrix(*shadowProgram_, "uViewProjection", view.viewProjection);
    glUniform1f(shadowProgram_->uniform("uHeight"), shadowHeight);
    // At the centre of a shadow of strength 1 the share left is 1 - 1 * 0.5 = 0.5; from the radius
    // outward it is 1.
    glUniform1f(shadowProgram_->uniform("uDarkness"), shadowDarkness);
    // The quads are tested against the opaque shapes but leave no depth that could hide the
    // transparent ones drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(shadowQuad_.vertexArray);
    uploadStream(shadowQuad_.instances, shadows.data(), shadows.size() * sizeof(SceneDrawList::Shadow));
    const auto drawQuads = [&] {
        glDrawElementsInstanced(GL_TRIANGLES, shadowQuad_.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(shadows.size()));
    };
    // Gathering: the colour stays, the alpha keeps the smallest share left.
    glUniform1f(shadowProgram_->uniform("uApplying"), 0.0f);
    // Under GL_MIN overlapping shadows don't add up: shares of 0.5 and 0.7 leave 0.5, not 0.35.
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MIN);
    // Only the colour factors matter here, as GL_MIN ignores the alpha ones.
    glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ONE, GL_ONE);
    drawQuads();
    // Applying, over the same quads: the colour times the share, then alpha 1, so that a second quad over the same
    // pixel leaves it as it is.
    glUniform1f(shadowProgram_->uniform("uApplying"), 1.0f);
    // Puts addition back for both colour and alpha; the transparent pass relies on it too.
    glBlendEquation(GL_FUNC_ADD);
    // A colour of 0.8 under a share of 0.5 becomes 0.4.
    glBlendFuncSeparate(GL_ZERO, GL_DST_ALPHA, GL_ONE, GL_ZERO);
    drawQuads();
    // Culling and depth writes go back to what draw had set; blending stays on.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}
