/*
 * Checks that a camera's conversions between world points, screen pixels and rays agree under a
 * viewport, an orthographic view and a narrow zoom, and that overridden fog survives an additive
 * scene load but not a plain one.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

using CameraTest = EngineTest;

TEST_F(CameraTest, PointsAndRaysHonourTheViewport) {
    engine::Screen::SetSize(1000, 500);
    const Ref<Camera> camera = Make<Camera>();
    camera->SetFieldOfView(90);
    camera->SetViewport({0.5f, 0, 0.5f, 1});

    // The viewport is 500 pixels square, from x 500 to 1000, and a 90 degree view reaches 10 units
    // to either side at depth 10. So x 5 lands at 500 + 0.75 * 500 = 875, and y -10 on the bottom
    // edge.
    EXPECT_LT(engine::Distance(camera->WorldToScreenPoint({5, -10, 10}), Vector3(875, 0, 10)), 1e-3);
    EXPECT_EQ(camera->WorldToScreenPoint({0, 0, -4}).z, -4);
    EXPECT_EQ(camera->ScreenPointToRay({750, 250}).direction, engine::Forward);

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2);
    EXPECT_EQ(camera->ScreenToWorldPoint({1000, 250, 7}), Vector3(2, 0, 7));
}

TEST_F(CameraTest, AScopedRayFindsItsPixelAt600Units) {
    const Ref<Camera> camera = Make<Camera>();
    camera->Object().SetLocalPose({140, 35, -120}, engine::FromEuler(4, 37, 0), Vector3(3));
    camera->SetFieldOfView(3.3f);
    const Vector2 pixel(700, 123);
    EXPECT_LT(
        engine::Distance(Vector2(camera->WorldToScreenPoint(camera->ScreenPointToRay(pixel).PointAt(600))), pixel),
        0.05);
}

TEST_F(CameraTest, AMissionsFogOutlastsItsCityButNotItsScene) {
    AddFile("City.scene", R"({"objects": [{"components": [{"$type": "Environment", "fog": true, "fogEnd": 900}]}]})");
    engine::RenderSettings::OverrideFog().end = 300;
    LoadScene("City", engine::Scenes::Mode::Additive);
    EXPECT_EQ(engine::RenderSettings::Current().fog.end, 300);
    LoadScene("City");
    EXPECT_EQ(engine::RenderSettings::Current().fog.end, 900);
}

}  // namespace
