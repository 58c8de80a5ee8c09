/*
 * Rasterises triangles on the processor, with perspective, a depth test and fixed lamps. `Add`
 * only collects meshes; `Photograph` moves copies of them into the camera's space, works out the
 * zoom, and hands every triangle to a `Film`. The film is larger than the wanted picture and is
 * shrunk at the end, which smooths the edges.
 */
#include "bake/preview/Studio.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace bake {

namespace {

// Width and height are both multiplied, so nine drawn pixels stand behind each finished one.
constexpr int Oversampling = 3;
// A triangle with any corner nearer than this is dropped whole rather than clipped, which keeps
// the divisions by depth away from zero.
constexpr float NearestDepth = 0.02f;

glm::vec3 SampleTexture(const Image& texture, glm::vec2 uv) {
    const glm::ivec2 size{texture.Width(), texture.Height()};
    // `fract` repeats the texture, and the half pixel shifts to pixel centres. Adding the size
    // keeps the result positive for the cast and the remainder: at u = 0 in a texture 4 wide, x is
    // 3.5, an even blend of columns 3 and 0.
    const glm::vec2 place = glm::fract(glm::vec2(uv.x, 1.0f - uv.y)) * glm::vec2(size) - 0.5f + glm::vec2(size);
    const auto at = [&](int right, int down) {
        return texture.At((static_cast<int>(place.x) + right) % size.x, (static_cast<int>(place.y) + down) % size.y);
    };
    const glm::vec2 blend = glm::fract(place);
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

/// A warm key lamp, a cool one from behind and a soft box overhead, all in the camera's space.
glm::vec3 LitByLamps(glm::vec3 albedo, float gloss, glm::vec3 normal, glm::vec3 view) {
    // The camera looks along +z, so a lamp with negative z shines from the camera's side and one
    // with positive z from beyond the subject.
    const glm::vec3 key = glm::normalize(glm::vec3(-0.45f, 0.65f, -0.62f));
    const glm::vec3 rim = glm::normalize(glm::vec3(0.75f, 0.45f, 0.5f));
    const glm::vec3 ambient =
        glm::mix(glm::vec3(0.40f, 0.38f, 0.39f), glm::vec3(0.60f, 0.63f, 0.68f), 0.5f + 0.5f * normal.y);
    const glm::vec3 diffuse = ambient + glm::vec3(0.62f, 0.57f, 0.50f) * std::max(glm::dot(normal, key), 0.0f);
    const glm::vec3 mirrored = glm::reflect(view, normal);
    const float glint = 0.45f * std::pow(std::max(glm::dot(mirrored, key), 0.0f), 14.0f) +
                        0.22f * glm::smoothstep(0.1f, 0.9f, mirrored.y);
    const float backLight = std::pow(std::max(glm::dot(normal, rim), 0.0f), 2.0f);
    return albedo * diffuse + gloss * glint * (0.6f + albedo) + backLight * glm::vec3(0.16f, 0.2f, 0.26f);
}

/// Draws triangles that are in the camera's space.
class Film {
public:
    Film(glm::ivec2 size, glm::vec2 centre, float zoom, float exposure)
        : picture(size.x, size.y),
          _nearness(static_cast<size_t>(size.x * size.y), 0.0f),
          _size(size),
          _centre(centre),
          _zoom(zoom),
          _exposure(exposure) {}

    void Draw(const Vertex& a, const Vertex& b, const Vertex& c, const Image* texture) {
        const glm::vec3 depths{a.position.z, b.position.z, c.position.z};
        if (glm::any(glm::lessThan(depths, glm::vec3(NearestDepth)))) return;
        const glm::vec2 p = PixelOf(a), q = PixelOf(b), r = PixelOf(c);
        // The sign tells which way the triangle faces on the picture; those facing away or seen
        // edge-on are skipped.
        const float area = Area(p, q, r);
        if (area <= 0.0f) return;
        // Clamping to the picture also leaves an empty range for triangles wholly outside it.
        const glm::ivec2 low = glm::max(glm::min(glm::min(p, q), r), 0.0f);
        const glm::ivec2 high = glm::min(glm::max(glm::max(p, q), r), glm::vec2(_size - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const glm::vec2 at = glm::vec2(x, y) + 0.5f;
                // Dividing the shares by depth makes the blend correct in perspective, and their
                // sum is 1 / depth at this pixel. Halfway on screen between depths 1 and 3, the
                // shares are 0.5 and 0.167, so the depth is 1.5 and the weights are 0.75 and 0.25.
                const glm::vec3 shares = glm::vec3(Area(at, q, r), Area(p, at, r), Area(p, q, at)) / area / depths;
                const float nearness = shares.x + shares.y + shares.z;
                float& nearest = _nearness[static_cast<size_t>(y) * _size.x + static_cast<size_t>(x)];
                // The small tolerance keeps rounding from opening gaps along shared edges. The
                // buffer starts at 0, which means infinitely far, and of two equally near surfaces
                // the first one drawn stays.
                if (glm::any(glm::lessThan(shares, glm::vec3(-1e-6f))) || nearness <= nearest) continue;
                nearest = nearness;
                picture.At(x, y) = {Shade(a, b, c, shares / nearness, texture), 1.0f};
            }
        }
    }

    Image picture;

private:
    // Twice the signed area of the triangle; the factor cancels out, since `Draw` only uses ratios
    // and the sign.
    static float Area(glm::vec2 p, glm::vec2 q, glm::vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    }

    glm::vec2 PixelOf(const Vertex& vertex) const {
        // Picture rows run downwards while y points up, hence the negative zoom.
        return 0.5f * glm::vec2(_size) +
               (glm::vec2(vertex.position) / vertex.position.z - _centre) * glm::vec2(_zoom, -_zoom);
    }

    glm::vec3 Shade(const Vertex& a, const Vertex& b, const Vertex& c, glm::vec3 weights, const Image* texture) const {
        const auto blended = [&](auto field) {
            return a.*field * weights.x + b.*field * weights.y + c.*field * weights.z;
        };
        const glm::vec4 color = blended(&Vertex::color);
        const glm::vec3 albedo =
            glm::vec3(color) * (texture ? SampleTexture(*texture, blended(&Vertex::uv)) : glm::vec3(1.0f));
        // Alpha carries roughness, not opacity, so gloss is its complement. The camera sits at the
        // origin of this space, which makes a position the view direction too.
        const glm::vec3 lit = LitByLamps(albedo, 1.0f - color.a, glm::normalize(blended(&Vertex::normal)),
                                         glm::normalize(blended(&Vertex::position)));
        return glm::min(lit * _exposure, 1.0f);
    }

    std::vector<float> _nearness;
    glm::ivec2 _size;
    glm::vec2 _centre;
    float _zoom, _exposure;
};

}  // namespace

void Studio::Add(Mesh mesh, const Image* texture) {
    _subjects.push_back({std::move(mesh), texture});
}

Image Studio::Photograph(const Camera& camera, glm::ivec2 size, float exposure) const {
    std::vector<Subject> seen = _subjects;
    glm::vec2 low{HUGE_VALF}, high{-HUGE_VALF};
    // Transforms the copies in place and, in the same pass, measures their extent after division
    // by depth, which is what the zoom has to fit.
    for (Subject& subject : seen) {
        for (const Vertex& vertex :
             subject.mesh.Transform(glm::lookAtLH(camera.position, camera.target, {0.0f, 1.0f, 0.0f})).vertices) {
            low = glm::min(low, glm::vec2(vertex.position) / vertex.position.z);
            high = glm::max(high, glm::vec2(vertex.position) / vertex.position.z);
        }
    }
    const glm::vec2 pixels = size * Oversampling;
    // Pixels per unit at which the meshes would just fill each direction; the smaller one keeps
    // both inside. For 300 by 300 pixels and an extent of 2 by 1, these are 150 and 300, so a fill
    // of 0.9 zooms by 135 and covers 270 pixels in width.
    const glm::vec2 fitting = pixels / (high - low);
    const float zoom = camera.fill ? *camera.fill * std::min(fitting.x, fitting.y)
                                   : 0.5f * pixels.y / std::tan(glm::radians(camera.fieldOfView) / 2.0f);
    Film film(pixels, camera.fill ? 0.5f * (low + high) : glm::vec2(0.0f), zoom, exposure);
    for (const auto& [mesh, texture] : seen) {
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            film.Draw(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                      mesh.vertices[mesh.indices[i + 2]], texture);
        }
    }
    return film.picture.Shrunk(Oversampling);
}

}  // namespace bake
