/*
 * Holds the arrays of a mesh, keeps its bounds and revision up to date, and builds simple shapes.
 * Code that fills the arrays ends with MarkChanged, since the bounds are computed only there. A
 * geometry that has a source drops its arrays after the upload and keeps their counts; Readable
 * then fetches the data from the source again.
 */
#include "engine/assets/Geometry.h"

namespace engine {
namespace {

// Adds a square with sides of length 1, given a normal and an up vector of length 1 at right
// angles to each other. It has four vertices of its own, so its edges stay sharp.
void AddSquare(Geometry& geometry, Vector3 center, Vector3 normal, Vector3 up) {
    const Vector3 right = Cross(normal, up);
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        geometry.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        geometry.normals.push_back(normal);
        geometry.uvs.push_back(uv);
    }
    geometry.CloseQuad();
}

}  // namespace

void Geometry::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    lightMapUvs.clear();
    for (auto& variant : light) variant.clear();
    joints.clear();
    weights.clear();
    indices.clear();
    sections.clear();
    _released.reset();
    MarkChanged();
}

void Geometry::MarkChanged() {
    // Starts from a real vertex, so the box doesn't take in the origin: x values of 2 and 3 give 2
    // to 3. Without vertices the box is empty and lies at the origin.
    Vector3 min = positions.empty() ? Vector3() : positions.front();
    Vector3 max = min;
    for (const Vector3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    _bounds = Bounds::FromCorners(min, max);
    _revision.Advance();
}

void Geometry::ComputeNormals() {
    normals.assign(positions.size(), Vector3());
    // Three indices make a triangle; an incomplete one at the end is left out.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 first = positions.at(indices[i]);
        // The length of the cross product is twice the triangle's area, so large triangles count
        // for more at a shared vertex.
        const Vector3 facing = Cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
        for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += facing;
    }
    // A vertex that no triangle with an area uses has a zero sum, which can't be normalised.
    for (Vector3& normal : normals) normal = SquaredLength(normal) > 0 ? glm::normalize(normal) : Up;
}

// Needs the quad's four vertices to be the last ones added. If they are 4 to 7, the indices are 4,
// 5, 6 and 4, 6, 7.
void Geometry::CloseQuad() {
    const auto first = static_cast<uint32_t>(positions.size() - 4);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Geometry::Section Geometry::SectionAt(size_t index) const {
    // Without sections the whole geometry counts as one, whatever the index. Otherwise an index
    // past the end throws.
    return sections.empty() ? Section{0, static_cast<uint32_t>(IndexCount())} : sections.at(index);
}

// Without a source the arrays are the only copy, so they stay.
void Geometry::OnUploaded() const {
    // The data is this geometry's own state only while no device holds it; what stays describes it alike. A geometry
    // is never made const itself, so letting go of its arrays here is sound.
    if (_source && !IsReleased())
        const_cast<Geometry&>(*this).Release();  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void Geometry::Release() {
    // Noted first, as the arrays can't tell these once they are emptied.
    _released = Released{positions.size(), indices.size(), !light[0].empty()};
    // Swapping with a new vector frees the memory, which clear() would keep reserved. The
    // sections, bounds and revision are left as they are.
    std::vector<Vector3>().swap(positions);
    std::vector<Vector3>().swap(normals);
    std::vector<PackedColor>().swap(colors);
    std::vector<Vector2>().swap(uvs);
    std::vector<Vector2>().swap(lightMapUvs);
    for (auto& variant : light) std::vector<PackedColor>().swap(variant);
    std::vector<std::array<uint8_t, 4>>().swap(joints);
    std::vector<Vector4>().swap(weights);
    std::vector<uint32_t>().swap(indices);
}

// The result is either this geometry or the caller's "reread", so it must not be used after either
// of them is gone. Each call on a released geometry runs the source again.
const Geometry& Geometry::Readable(Geometry& reread) const {
    if (!IsReleased()) return *this;
    reread = _source();
    return reread;
}

Geometry MakeCube() {
    Geometry cube;
    for (const Vector3& normal : {Right, -Right, Up, -Up, Forward, -Forward}) {
        // For the top and bottom faces Up is parallel to the normal and their cross product would
        // be zero, so Forward takes its place.
        AddSquare(cube, normal * 0.5f, normal, normal.y == 0 ? Up : Forward);
    }
    cube.MarkChanged();
    return cube;
}

Geometry MakeQuad() {
    Geometry quad;
    AddSquare(quad, {}, -Forward, Up);
    quad.MarkChanged();
    return quad;
}

Geometry MakeDisc() {
    constexpr uint32_t Sectors = 24;
    Geometry disc;
    disc.positions.push_back({});
    disc.normals.push_back(-Forward);
    disc.uvs.push_back({0.5f, 0.5f});
    // Clockwise as seen from the front, as the square's corners go.
    for (uint32_t sector = 0; sector <= Sectors; ++sector) {
        const float angle = -glm::two_pi<float>() * static_cast<float>(sector) / Sectors;
        const Vector2 rim(std::cos(angle), std::sin(angle));
        disc.positions.push_back((Cross(-Forward, Up) * rim.x + Up * rim.y) * 0.5f);
        disc.normals.push_back(-Forward);
        disc.uvs.push_back(rim * 0.5f + 0.5f);
        // The centre is vertex 0 and the rim point of a sector is vertex sector + 1, so sector 1
        // adds 0, 1, 2 and sector 24 adds 0, 24, 25.
        if (sector > 0) disc.indices.insert(disc.indices.end(), {0, sector, sector + 1});
    }
    disc.MarkChanged();
    return disc;
}

Geometry MakeSphere() {
    constexpr uint32_t Rings = 10;
    constexpr uint32_t Sectors = 20;
    Geometry sphere;
    for (uint32_t ring = 0; ring <= Rings; ++ring) {
        // The first and last columns lie in the same place but differ in u, 0 and 1, so the
        // texture can close around the sphere.
        for (uint32_t sector = 0; sector <= Sectors; ++sector) {
            const Vector2 uv(static_cast<float>(sector) / Sectors, static_cast<float>(ring) / Rings);
            // The pitch runs from 90 degrees at the first ring to -90 at the last, so all vertices
            // of either ring meet in a pole.
            const Vector3 normal = FromEuler(90 - uv.y * 180, -uv.x * 360, 0) * Forward;
            sphere.positions.push_back(normal * 0.5f);
            sphere.normals.push_back(normal);
            sphere.uvs.push_back(uv);
            // The last ring and column only supply corners for the quads before them.
            if (ring == Rings || sector == Sectors) continue;
            // Each ring has 21 vertices: ring 1, sector 2 is vertex 23, and the one above it is
            // 44.
            const uint32_t here = ring * (Sectors + 1) + sector;
            const uint32_t above = here + Sectors + 1;
            sphere.indices.insert(sphere.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    sphere.MarkChanged();
    return sphere;
}

}  // namespace engine
