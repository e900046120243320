#pragma once
#include <array>
#include <memory>

#include "app/Gl.h"
#include "app/SceneDrawList.h"
#include "app/ShaderProgram.h"
#include "common/Color.h"
#include "common/Mat4.h"
#include "common/Vec3.h"

// Draws a SceneDrawList with OpenGL: one instanced draw call per shape and pass, a directional light with sky and
// ground ambience, distance fog into the sky colour, and soft blob shadows. Shadows do not darken each other where
// they overlap: the shadow quads are drawn twice, first gathering in the alpha channel the smallest share of the
// colour that any of them leaves, then darkening the colour by it and setting alpha back to 1, so that only the
// shadows' own pixels are touched. Floors (the checker shapes) are drawn first, lowest first, without depth: they
// must lie beneath everything else they share the screen with, as the tiled grounds do; when one layer of them
// fills the picture, the picture is cleared to the colour of its even half, which is left undrawn where the fog does
// not reach it, and the floors beneath with it (see FloorCover). Needs a current OpenGL 3.3 core or OpenGL ES 3.0
// context. Instances whose bounding ball is off screen are left out; small ones use coarse meshes.
class SceneRenderer {
public:
    static constexpr Color skyColor{0.62f, 0.80f, 0.95f, 1.0f};

    // Shapes fewer pixels tall than this on screen are drawn with the coarse meshes.
    static constexpr float coarseBelowPixels = 40.0f;

    struct View {
        Mat4 viewProjection;
        Vec3 cameraPosition;
        float focalPixels;  // pixels on screen per world unit at a distance of one unit
    };

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the depth and sends it on its way, so that a renderer drawing on other threads (a software one) clears
    // while the draw list is gathered. Comes before each draw.
    void beginFrame(int viewportWidth, int viewportHeight);
    // Clears the viewport to the sky (or to a floor that fills it) and draws the list as `view` sees it.
    void draw(const SceneDrawList& list, const View& view, int viewportWidth, int viewportHeight);
    // Clears to the sky only (no camera).
    void clear(int viewportWidth, int viewportHeight);

private:
    struct ShapeMesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLuint instances = 0;
        GLsizei indexCount = 0;
    };

    // A floor instance on its way to the screen, by height.
    struct Floor {
        float height;
        host::PrimitiveShape shape;
        SceneDrawList::Instance instance;
    };

    static bool isFloor(host::PrimitiveShape shape);
    // A colour as the lights show a surface facing up, unfogged.
    static Color litFacingUp(Color colour);
    void createShapeMeshes();
    void useMeshProgram(const View& view, float alphaScale);
    // Fills floorScratch_ with every floor instance by height, lowest first, the even half of each height before
    // the odd, and returns the first of the highest layer that fills the picture (the size when none does).
    std::size_t gatherFloors(const std::array<std::vector<SceneDrawList::Instance>, SceneDrawList::shapeCount>& groups,
                             const View& view);
    bool coversView(std::size_t first, std::size_t end, const View& view);
    void drawFloors(std::size_t cover, const View& view);
    void createShadowMesh();
    void drawInstances(const std::array<std::vector<SceneDrawList::Instance>, SceneDrawList::shapeCount>& groups,
                       const View& view, float alphaScale);
    // Leaves out the instances off screen and parts the others into fineScratch_ and coarseScratch_ by their size
    // on screen.
    void sortForDrawing(host::PrimitiveShape shape, const std::vector<SceneDrawList::Instance>& instances,
                        const View& view);
    void drawMesh(const ShapeMesh& mesh, const std::vector<SceneDrawList::Instance>& instances);
    void drawShadows(const std::vector<SceneDrawList::Shadow>& shadows, const View& view);

    std::unique_ptr<ShaderProgram> meshProgram_;
    std::unique_ptr<ShaderProgram> shadowProgram_;
    std::array<ShapeMesh, SceneDrawList::shapeCount> fineShapes_;
    std::array<ShapeMesh, SceneDrawList::shapeCount> coarseShapes_;
    std::vector<SceneDrawList::Instance> fineScratch_;
    std::vector<SceneDrawList::Instance> coarseScratch_;
    std::vector<Floor> floorScratch_;
    std::vector<SceneDrawList::Instance> coverScratch_;
    ShapeMesh shadowQuad_;
};
