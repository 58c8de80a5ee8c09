/*
 * Bakes a whole city from its recipe. The scenery is first put together in sequence, then lit, and
 * from there on it is only read, so the outputs can be made side by side: navigation mesh, survey,
 * models and pictures. Each output goes through the job under a path of its own.
 */
#include "bake/city/CityModels.h"
#include "bake/city/Photographer.h"
#include "bake/city/Survey.h"
#include "bake/city/kit/Building.h"
#include "bake/city/kit/Furniture.h"
#include "bake/city/kit/Ground.h"
#include "bake/city/kit/Outskirts.h"
#include "bake/frame/Baker.h"
#include "bake/frame/Parallel.h"
#include "bake/model/GltfWriter.h"
#include "bake/navigation/NavMeshBaker.h"

#include <fmt/format.h>

namespace bake::city {

namespace {

// The navigation baker takes loose corners, three to a triangle, so the indices are resolved here
// and shared vertices are repeated.
void WriteNavMesh(Job& job, const Mesh& collision) {
    std::vector<glm::vec3> corners;
    corners.reserve(collision.indices.size());
    for (const uint32_t index : collision.indices) corners.push_back(collision.vertices[index].position);
    const std::vector<std::byte> bytes = BakeNavMesh(corners, {.radius = 0.4f, .cellSize = 0.4f});
    job.Write(job.Output() + "/Paths.navmesh",
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteSurvey(Job& job, const Scenery& scenery) {
    const Survey survey(job.GetRecipe()["survey"], scenery);
    // The check comes before the write, so a city that fails it gets no report. Setting `enforced`
    // to false still gives the report, which helps while a plan is unfinished.
    if (job.GetRecipe()["survey"].Bool("enforced", true)) survey.Check();
    job.Write(job.Output() + "/Survey.txt", survey.Report());
}

void WriteModels(Job& job, const Scenery& scenery, const Lighting& lighting) {
    job.Write(job.Output() + "/Scenery.glb", EncodeGlb(BaseModel(scenery, lighting)));
    job.Write(job.Output() + "/Clutter.glb", EncodeGlb(DetailModel(scenery, lighting)));
    job.Write(job.Output() + "/Halos.glb", EncodeGlb(HaloModel(scenery)));
}

void WritePictures(Job& job, const Scenery& scenery, const Lighting& lighting) {
    const std::vector<Image> maps = lighting.LightGround();
    // The number in the name is the index of the light, as in Light0.flat.png for the first.
    ParallelFor(maps.size(),
                [&](size_t i) { job.Write(fmt::format("{}/Light{}.flat.png", job.Output(), i), maps[i].ToPng()); });

    // A photographer gathers and lights the whole city again, so none is made without photos. It
    // keeps references to the lighting and the maps, which must outlive it.
    const std::vector<Recipe> photos = job.GetRecipe().Items("photos");
    if (photos.empty()) return;
    const Photographer photographer(job.GetRecipe(), scenery, lighting, maps);
    for (const Recipe& photo : photos)
        job.Write(photo.Text("output") + ".png",
                  (photo.Has("views") ? photographer.Sheet(photo) : photographer.Take(photo)).ToPng());
}

void BakeCity(Job& job) {
    const Recipe& city = job.GetRecipe();
    Scenery scenery(city["props"]);
    LayGround(city, scenery);
    RaiseBuildings(PlanBuildings(city), scenery);
    PlaceFurniture(city, scenery);
    RaiseOutskirts(city, scenery);

    // Lighting comes after the last prop is placed, since it is worked out from the finished
    // scenery.
    const Lighting lighting(scenery, ReadDaylights(city["lights"]), city.Float("extent"));
    const std::function<void()> steps[] = {
        [&] { WriteNavMesh(job, scenery.collision); },
        [&] { WriteSurvey(job, scenery); },
        [&] { WriteModels(job, scenery, lighting); },
        [&] { WritePictures(job, scenery, lighting); },
    };
    ParallelFor(std::size(steps), [&](size_t step) { steps[step](); });
}

const Baker cityBaker{"city", &BakeCity};

}  // namespace

}  // namespace bake::city
