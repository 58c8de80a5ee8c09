/*
 * Lays out widgets and checks that a camera's viewport follows the rectangle of the widget that
 * frames it. Anchors pair a fraction of the screen with an offset in pixels, and heights count
 * from the bottom, so [1, -100] for the top means 100 pixels below the upper edge. Each test hands
 * over a camera, runs frames so that the layout reaches it, and then compares its pixel rectangle
 * or field of view. Other elements may cut the area from above or below, and only while they are
 * shown.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/toolkit/CameraFrame.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

// A perspective camera that looks at a rod along x, framed for a viewport as wide as a 16:9 screen is, and a widget
// that leaves it the screen less a column on the right and a strip along the bottom.
struct FramedRod : WidgetTest {
    void SetUp() override {
        // The camera stands 3 units before the origin, where the rod lies, and its field of view
        // matches the one given to the frame below.
        eye =
            Spawn(R"({"name": "Eye", "position": [0, 0, -3], "components": [{"$type": "Camera", "fieldOfView": 30}]})");
        Build(R"({"name": "Area", "components": [
                   {"$type": "Widget", "anchors": {"left": [0, 0], "right": [1, -360], "bottom": [0, 170], "top": [1, -140]}},
                   {"$type": "CameraFrame", "fieldOfView": 30, "framedAspect": 1.7778}]})");
        Get<CameraFrame>("Area").SetCamera(eye->GetComponent<Camera>());
        RunFrames();
    }

    Camera& Eye() { return *eye->GetComponent<Camera>(); }

    Ref<SceneObject> eye;
};

TEST_F(FramedRod, WhatWasFramedStaysInsideTheAreaAtEverySize) {
    // The ends of what the framing showed across, 3 units ahead: the rod that filled a 16:9 view.
    const float halfWidth = std::tan(15 * DegreesToRadians) * 1.7778f * 3;
    // The tangent of 15 degrees is about 0.268, so halfWidth is about 1.43 and the ends lie at
    // about 1.41 to each side. The factor 0.99 keeps them just inside the edge, where rounding
    // cannot push them out.
    const Vector3 ends[] = {{-halfWidth * 0.99f, 0, 0}, {halfWidth * 0.99f, 0, 0}};
    // Two sizes at 16:9 and two at 4:3. The margins have fixed widths in pixels, so the shape of
    // the area changes even between sizes of the same ratio.
    for (const Vector2& size : {Vector2(1280, 720), Vector2(800, 600), Vector2(1920, 1080), Vector2(1024, 768)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFrames(2);
        // Taken from the layout rather than worked out here, so the comparison holds at whatever
        // size the widget gets.
        const Rect area = SystemOf<UiSystem>().Tree().Find(Get<Element>("Area"))->ScreenRect();
        const Rect pixels = Eye().PixelRect();
        EXPECT_NEAR(pixels.x, area.x, 1) << size.x;
        EXPECT_NEAR(pixels.y, area.y, 1) << size.x;
        EXPECT_NEAR(pixels.width, area.width, 1) << size.x;
        EXPECT_NEAR(pixels.height, area.height, 1) << size.x;
        for (const Vector3& end : ends) {
            // Viewport coordinates run from 0 to 1 across the camera's own rectangle, so an end
            // outside that range would be cut off.
            const Vector3 seen = Eye().WorldToViewportPoint(end);
            EXPECT_GE(seen.x, 0) << size.x << "x" << size.y;
            EXPECT_LE(seen.x, 1) << size.x << "x" << size.y;
        }
    }
}

TEST_F(FramedRod, TheCameraHasTheWholeScreenAndItsOwnViewAgainWhenTheAreaGoes) {
    // At 4:3 the area is narrower than the framing, so the view has been widened.
    Screen::SetSize(800, 600);
    RunFrames(2);
    // Makes sure first that the frame has changed both the view and the viewport; otherwise
    // finding the defaults afterwards would prove nothing.
    ASSERT_GT(Eye().FieldOfView(), 31);
    ASSERT_LT(Eye().Viewport().width, 0.9f);
    Named("Area").SetActive(false);
    RunFrames();
    EXPECT_EQ(Eye().Viewport(), (Rect{0, 0, 1, 1}));
    // Back to the 30 degrees that the camera was spawned with.
    EXPECT_FLOAT_EQ(Eye().FieldOfView(), 30);
}

TEST_F(WidgetTest, AnAreaEndsBelowTheElementThatItKeepsClearOfWhileThatIsShown) {
    const Ref<SceneObject> eye = Spawn(R"({"name": "Eye", "components": [{"$type": "Camera"}]})");
    Build(R"({"name": "Area", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 0], "right": [1, 0], "bottom": [0, 100], "top": [1, -100]}},
               {"$type": "CameraFrame", "clearOf": "Chips"}]},
             {"name": "Chips", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 20], "right": [0, 300], "bottom": [1, -180], "top": [1, -120]}}]})");
    Get<CameraFrame>("Area").SetCamera(eye->GetComponent<Camera>());
    const float height = Screen::Size().y;
    for (const bool shown : {true, false}) {
        Named("Chips").SetActive(shown);
        RunFrames();
        const Rect pixels = eye->GetComponent<Camera>()->PixelRect();
        EXPECT_NEAR(pixels.y, 100, 1) << shown;
        // The chips reach from 180 to 120 pixels below the upper edge, so while they are shown the
        // area ends at their lower edge, 180 below. They cover only part of its width, yet the
        // whole area gets lower. Hidden, they leave the area its own top, 100 below.
        EXPECT_NEAR(pixels.y + pixels.height, height - (shown ? 180 : 100), 1) << shown;
    }
}

TEST_F(WidgetTest, AnAreaStartsAboveItsFloorWhileThatIsShown) {
    const Ref<SceneObject> eye = Spawn(R"({"name": "Eye", "components": [{"$type": "Camera"}]})");
    const Ref<SceneObject> lowEye = Spawn(R"({"name": "LowEye", "components": [{"$type": "Camera"}]})");
    // The second area's floor lies below it, and leaves it as it is.
    Build(R"({"name": "Area", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 0], "right": [1, -300], "bottom": [0, 100], "top": [1, -100]}},
               {"$type": "CameraFrame", "floor": "Tiles"}]},
             {"name": "Tiles", "components": [
               {"$type": "Widget", "anchors": {"left": [1, -500], "right": [1, 0], "bottom": [0, 120], "top": [0, 250]}}]},
             {"name": "OverLow", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 0], "right": [1, 0], "bottom": [0, 100], "top": [1, -100]}},
               {"$type": "CameraFrame", "floor": "Low"}]},
             {"name": "Low", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 0], "right": [1, 0], "bottom": [0, 0], "top": [0, 60]}}]})");
    // Each frame gets its own camera, so the two areas can be checked in one layout.
    Get<CameraFrame>("Area").SetCamera(eye->GetComponent<Camera>());
    Get<CameraFrame>("OverLow").SetCamera(lowEye->GetComponent<Camera>());
    const float height = Screen::Size().y;
    for (const bool shown : {true, false}) {
        Named("Tiles").SetActive(shown);
        RunFrames();
        const Rect pixels = eye->GetComponent<Camera>()->PixelRect();
        // The tiles are 250 high at their top and the area begins at 100, so it starts at 250
        // while they are shown. Its top stays in place in both rounds.
        EXPECT_NEAR(pixels.y, shown ? 250 : 100, 1) << shown;
        EXPECT_NEAR(pixels.y + pixels.height, height - 100, 1) << shown;
    }
    const Rect low = lowEye->GetComponent<Camera>()->PixelRect();
    // The floor of this one ends at 60, below the area's own bottom at 100, and must not pull it
    // down.
    EXPECT_NEAR(low.y, 100, 1);
    EXPECT_NEAR(low.y + low.height, height - 100, 1);
}

TEST_F(WidgetTest, ACameraDrawsNothingWhileWhatItKeepsClearOfCoversItsWholeArea) {
    const Ref<SceneObject> eye = Spawn(R"({"name": "Eye", "components": [{"$type": "Camera", "fieldOfView": 30}]})");
    // Narrower than its framing, so that its view is widened while it has room. The chips reach below the area, and
    // the tiles above it.
    Build(R"({"name": "Area", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 0], "right": [1, -600], "bottom": [0, 100], "top": [1, -100]}},
               {"$type": "CameraFrame", "fieldOfView": 30, "framedAspect": 1.7778, "clearOf": "Chips", "floor": "Tiles"}]},
             {"name": "Chips", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 20], "right": [0, 300], "bottom": [0, 80], "top": [0, 140]}}]},
             {"name": "Tiles", "components": [
               {"$type": "Widget", "anchors": {"left": [0, 20], "right": [0, 300], "bottom": [1, -200], "top": [1, -50]}}]})");
    Camera& camera = *eye->GetComponent<Camera>();
    Get<CameraFrame>("Area").SetCamera(eye->GetComponent<Camera>());
    for (const char* covering : {"Chips", "Tiles"}) {
        // Both are hidden at the start of each round, so the second round also shows that the
        // camera recovers from having had no area at all.
        Named("Chips").SetActive(false);
        Named("Tiles").SetActive(false);
        RunFrames();
        // The screen's 720 pixels less 100 above and 100 below.
        ASSERT_NEAR(camera.PixelRect().height, 520, 1) << covering;
        ASSERT_GT(camera.FieldOfView(), 31) << covering;

        // The area reaches from 100 to 620. Ending it at the chips' lower edge, 80, or starting it
        // at the tiles' upper edge, 670, leaves no height in either case.
        Named(covering).SetActive(true);
        RunFrames();
        EXPECT_EQ(camera.PixelRect().width, 0) << covering;
        EXPECT_EQ(camera.PixelRect().height, 0) << covering;
        // With no area there is no shape to fit, so the widened view must go back to 30 rather
        // than keep its last value.
        EXPECT_FLOAT_EQ(camera.FieldOfView(), 30) << covering;
    }
}

TEST(CameraFrameFit, WidensOnlyForAnAreaNarrowerThanTheFraming) {
    // An area of 2.4 is wider than the framing of about 1.78, so the framed width fits already.
    // Equal shapes, in the next line, are the limit at which nothing changes yet.
    EXPECT_FLOAT_EQ(CameraFrame::FittedFieldOfView(30, 16.0f / 9, 2.4f), 30);
    EXPECT_FLOAT_EQ(CameraFrame::FittedFieldOfView(30, 2, 2), 30);
    const float wider = CameraFrame::FittedFieldOfView(30, 2, 1);
    // The angle is vertical, and the width seen goes with its half tangent times the aspect. At
    // half the aspect that tangent has to double, from about 0.268 to 0.536, which gives about
    // 56.4 degrees and not 60.
    EXPECT_NEAR(std::tan(wider * DegreesToRadians / 2), 2 * std::tan(15 * DegreesToRadians), 1e-5f);
}

}  // namespace
}  // namespace engine
