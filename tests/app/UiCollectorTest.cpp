#include <gtest/gtest.h>

#include <array>

#include "app/UiCollector.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/view/Camera.h"

using namespace host;

namespace {

void expectCorners(const UiItem& item, const std::array<Vec2, 4>& expected) {
    const std::array<Vec2, 4> drawn = item.placement.corners(item.rect);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "corner " << i);
        EXPECT_NEAR(drawn[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(drawn[i].y, expected[i].y, 1e-3f);
    }
}

class UiCollectorTest : public ::testing::Test {
protected:
    void SetUp() override { SharedFields::resetAll(); }

    GameObject& canvas(const char* name, int order = 0) {
        GameObject& o = scene.createObject(name);
        o.addComponent<RectTransform>();
        o.addComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // A rectangle at `area` relative to the parent's bottom-left corner.
    GameObject& child(GameObject& parent, const char* name, Rect area) {
        GameObject& o = scene.createObject(name, &parent);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2::zero();
        rect.anchoredPosition = area.min();
        rect.sizeDelta = area.size();
        return o;
    }

    Engine engine;
    Scene& scene = engine.scene();
};

TEST_F(UiCollectorTest, ImagesSlidersAndTextsBecomeBoxesAndTextsInDrawingOrder) {
    GameObject& top = canvas("top", 1);  // made first, drawn last
    child(top, "popup", {10, 10, 50, 50}).addComponent<Image>().color = {1, 0, 0, 1};
    GameObject& back = canvas("back");
    auto& timer = child(back, "timer", {100, 200, 400, 20}).addComponent<Image>();
    timer.color = {0, 0, 1, 1};
    timer.fillAmount = 0.25f;
    GameObject& bar = child(back, "bar", {0, 0, 200, 10});
    bar.addComponent<Image>().color = {0, 1, 0, 1};
    bar.addComponent<Slider>().setValue(0.5f);
    auto& year = child(back, "year", {0, 50, 300, 60}).addComponent<Text>();
    year.text = "1950";
    year.color = Color::black();
    year.fontSize = 48;
    ImmediateGui::of(engine).label({0, 1900, 300, 20}, "60 fps", {14, Color::white(), TextAlignment::UpperLeft});

    const std::vector<UiItem> items = UiCollector::collect(scene);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].rect, (Rect{100, 200, 100, 20}));  // cut to its fill amount from the right
    EXPECT_EQ(items[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(items[1].rect, (Rect{0, 0, 200, 10}));  // the slider's track
    EXPECT_EQ(items[1].color, UiCollector::sliderTrack);
    EXPECT_EQ(items[2].rect, (Rect{0, 0, 100, 10}));  // its fill, in its image's colour
    EXPECT_EQ(items[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(items[3].kind, UiItem::Kind::Text);
    EXPECT_EQ(items[3].text, "1950");
    EXPECT_EQ(items[3].fontSize, 48.0f);
    EXPECT_EQ(items[3].alignment, TextAlignment::MiddleCenter);
    EXPECT_EQ(items[4].rect, (Rect{10, 10, 50, 50}));  // the higher canvas
    EXPECT_EQ(items[5].text, "60 fps");                // the labels last, with their style
    EXPECT_EQ(items[5].alignment, TextAlignment::UpperLeft);
}

TEST_F(UiCollectorTest, HiddenThingsDrawNothing) {
    GameObject& root = canvas("root");
    GameObject& off = child(root, "inactive", {0, 0, 10, 10});
    off.addComponent<Image>();
    child(off, "below inactive", {0, 0, 10, 10}).addComponent<Image>();
    off.setActive(false);
    child(root, "disabled image", {0, 0, 10, 10}).addComponent<Image>().setEnabled(false);
    child(root, "invisible image", {0, 0, 10, 10}).addComponent<Image>().color = {1, 1, 1, 0};
    child(root, "empty fill", {0, 0, 10, 10}).addComponent<Image>().fillAmount = 0.0f;
    child(root, "empty text", {0, 0, 10, 10}).addComponent<Text>();
    GameObject& bare = child(root, "slider alone", {0, 0, 100, 10});
    bare.addComponent<Slider>().setValue(0.0f);
    canvas("disabled canvas").getComponent<Canvas>()->setEnabled(false);
    child(*scene.find("disabled canvas"), "under it", {0, 0, 10, 10}).addComponent<Image>();

    const std::vector<UiItem> items = UiCollector::collect(scene);
    ASSERT_EQ(items.size(), 1u);  // only the track of the empty slider
    EXPECT_EQ(items[0].color, UiCollector::sliderTrack);
}

TEST_F(UiCollectorTest, AWorldSpaceCanvasHangsWhereItsCameraSeesItAndVanishesBehindIt) {
    GameObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>();
    GameObject& over = canvas("over crowd");
    over.getComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    over.getComponent<RectTransform>()->sizeDelta = Vec2::zero();  // the canvas is the point itself
    over.transform().setPosition({0, 0, 10});                      // straight ahead: the screen's centre
    auto& text = child(over, "year", {-50, 0, 100, 40}).addComponent<Text>();
    text.text = "2000";

    std::vector<UiItem> items = UiCollector::collect(scene);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].rect.x, 540.0f - 50.0f, 0.01f);
    EXPECT_NEAR(items[0].rect.y, 960.0f, 0.01f);

    over.transform().setPosition({0, 0, -10});
    EXPECT_TRUE(UiCollector::collect(scene).empty());
}

// Crowds that meet: their year labels would lie on one another. The nearer one is drawn last and where it hangs;
// the farther ones rise above it in turn; a label clear of the others stays put.
TEST_F(UiCollectorTest, LabelsOfWorldSpaceCanvasesThatMeetAreDrawnNearestLastAndLiftedClearOfIt) {
    GameObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>();
    const auto label = [this](const char* year, Vec3 at) {
        GameObject& over = canvas(year);
        over.getComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
        over.getComponent<RectTransform>()->sizeDelta = Vec2::zero();
        over.transform().setPosition(at);
        auto& text = child(over, "year", {-50, 0, 100, 40}).addComponent<Text>();
        text.text = year;
        text.outlineColor = Color::black();
    };
    label("1200", {0, 0, 30});   // far
    label("900", {0, 0, 10});    // near, in front of it on screen
    label("700", {0, 0, 20});    // between them
    label("1500", {40, 0, 20});  // off to the side

    const std::vector<UiItem> items = UiCollector::collect(scene);
    ASSERT_EQ(items.size(), 8u);  // each with its outline first
    for (std::size_t i = 0; i < items.size(); i += 2) {
        EXPECT_EQ(items[i].text, items[i + 1].text);
        EXPECT_EQ(items[i].color, Color::black());
        EXPECT_GT(items[i].grow, 0.0f);
    }
    EXPECT_EQ(items[0].text, "1200");
    EXPECT_EQ(items[6].text, "900");
    EXPECT_NEAR(items[6].rect.y, 960.0f, 0.01f);  // the nearest hangs where it is
    const auto lifted = [&items](const std::string& year) {
        for (const UiItem& item : items)
            if (item.text == year) return item.rect.y - 960.0f;
        return -1.0f;
    };
    EXPECT_NEAR(lifted("700"), 40.0f + UiCollector::labelGap, 0.01f);
    EXPECT_NEAR(lifted("1200"), 2 * (40.0f + UiCollector::labelGap), 0.01f);
    EXPECT_NEAR(lifted("1500"), 0.0f, 0.01f);
}

TEST_F(UiCollectorTest, ATurnedRectangleIsDrawnAsAQuadTurnedAboutItsPivotWithEverythingBelowIt) {
    GameObject& root = canvas("root");
    // A direction arrow: 36 x 60, its pivot three heights below it at the screen's centre, turned a quarter
    // anticlockwise: it swings from above the centre to the left of it, pointing left.
    GameObject& arrow = child(root, "arrow", {0, 0, 36, 60});
    auto& arrowRect = *arrow.getComponent<RectTransform>();
    arrowRect.anchorMin = arrowRect.anchorMax = {0.5f, 0.5f};
    arrowRect.pivot = {0.5f, -3.0f};
    arrowRect.anchoredPosition = Vec2::zero();
    arrow.addComponent<Image>();
    arrow.transform().setLocalEulerAngles({0, 0, 90});
    // A pointer turned half round about its centre; its picture and label turn with it, about the pointer's pivot.
    GameObject& pointer = child(root, "pointer", {140, 140, 80, 80});  // the pivot's place
    pointer.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    pointer.transform().setLocalEulerAngles({0, 0, 180});
    child(pointer, "picture", {0, 0, 40, 20}).addComponent<Image>();
    child(pointer, "label", {0, 0, 40, 20}).addComponent<Text>().text = "!";
    // Scaled to half its width about its left edge.
    GameObject& bar = child(root, "bar", {0, 300, 200, 10});
    bar.addComponent<Image>();
    bar.transform().setLocalScale({0.5f, 1.0f, 1.0f});
    child(root, "plain", {0, 500, 10, 10}).addComponent<Image>();

    const std::vector<UiItem> items = UiCollector::collect(scene);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].rect, (Rect{522, 1140, 36, 60}));  // laid out unturned
    expectCorners(items[0], {{{360, 942}, {360, 978}, {300, 978}, {300, 942}}});
    // The pointer's pivot is (100 + 40, 100 + 40); the picture at (100, 100)..(140, 120) goes to (140, 160)..(180,
    // 180).
    expectCorners(items[1], {{{180, 180}, {140, 180}, {140, 160}, {180, 160}}});
    EXPECT_EQ(items[2].kind, UiItem::Kind::Text);
    expectCorners(items[2], {{{180, 180}, {140, 180}, {140, 160}, {180, 160}}});
    expectCorners(items[3], {{{0, 300}, {100, 300}, {100, 310}, {0, 310}}});
    EXPECT_TRUE(items[4].placement.isIdentity());
}

}  // namespace
